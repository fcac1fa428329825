# --record --in-place records in the folder itself, as before: the module's save lands there, and nothing is said about a copy
@args --record s.txt --in-place
@module keeper shiori.dll
@file keeper.txt
runs 5
@end
@after keeper.txt utf8
runs 6
@end
@stderr
@include parts/identity_unanswered.txt
@end
@input
get OnRuns
@output
* palvane ver 1.0 *
shiori: shiori.dll
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>runs before: 5
>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

* SHIORIを破棄しました *
