# the first argument wins over descript.txt; probes all answered 204 leave only the two lines
@args other.dll
@module table table.dll
@module recorder other.dll
@file descript.txt
shiori,table.dll
@end
@stderr
@include parts/identity_unanswered.txt
@end
@input
exit
@output
* palvane ver 1.0 *
shiori: other.dll
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

* SHIORIを破棄しました *
