# a module that leaks a block on every request: its leak, and only its, is suppressed by name under LeakSanitizer (tests/lsan.supp)
@module leaky shiori.dll
@input
get hello
get hello
unload
exit
@output
* palvane ver 1.0 *
shiori: shiori.dll
version: 1.0.0
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>hello
>hello
>* SHIORIを破棄しました *
>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

