# --charset Shift_JIS (any letter case) is a choice too: requests go in Shift_JIS, as without it, and descript.txt's charset,UTF-8 is not told of
@args --charset shift_jis
@module mirror shiori.dll
@file descript.txt
charset,UTF-8
@end
@stderr
@include parts/identity_unanswered.txt
@end
@input
get charset
get OnBoot
exit
@output
* palvane ver 1.0 *
shiori: shiori.dll
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>Shift_JIS
>Caf    こんにちは
>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

* SHIORIを破棄しました *
