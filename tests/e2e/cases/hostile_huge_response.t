# a response of 64 MiB (a padding header, then Value: survived) is read whole; the prompt goes on, and the module answers again
@module huge shiori.dll
@input
get huge
get hello
get huge
unload
exit
@output
* palvane ver 1.0 *
shiori: shiori.dll
version: 1.0.0
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>survived
>hello
>survived
>* SHIORIを破棄しました *
>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

