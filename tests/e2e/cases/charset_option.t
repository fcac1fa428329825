# --charset UTF-8: requests start in UTF-8, the identity questions included, and again after unload, so a module that answers in the request's charset, as YAYA does, keeps the characters Shift_JIS lacks (Café ✨); descript.txt's charset,UTF-8 is then not told of
@args --charset UTF-8
# redirected, the Windows console writes code page 932, which lacks é and ✨: they show as
# its substitutes there, where Shift_JIS requests would have made them blanks
@module mirror shiori.dll
@file descript.txt
charset,UTF-8
@end
@stderr
@include parts/identity_unanswered.txt
@include parts/identity_unanswered.txt
@end
@input
get charset
get OnBoot
unload
load shiori.dll
get charset
exit
@output
* palvane ver 1.0 *
shiori: shiori.dll
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>UTF-8
@posix >Café ✨ こんにちは
@windows >Cafe ? こんにちは
>* SHIORIを破棄しました *
>shiori: shiori.dll
* SHIORIを読み込みました *
>UTF-8
>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

* SHIORIを破棄しました *
