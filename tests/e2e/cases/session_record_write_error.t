# --record to a file that cannot take the record (a full disk) says so and ends with status 2; standard output is as ever
@only posix
@args --record /dev/full
@include parts/record_in_copy.txt
@module keeper shiori.dll
@status 2
@stderr
@include parts/record_in_copy_stderr.txt
palvane: cannot write the record /dev/full: No space left on device
@include parts/identity_unanswered.txt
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
