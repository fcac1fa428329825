# --record over a session file on a full disk (a file size limit): the old file stays as it was, the cause is told and the status is 2; standard output is as ever
@only posix
@args --in-place --record s.txt
@module keeper shiori.dll
@limit-file-size 100
@status 2
@file s.txt
an older session
@end
@after s.txt utf8
an older session
@end
@stderr
@include parts/identity_unanswered.txt
palvane: cannot write the record s.txt: File too large
@end
@input
get OnRuns
@output
* palvane ver 1.0 *
shiori: shiori.dll
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>runs before: 0
>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

* SHIORIを破棄しました *
