# a module that changes the current directory does not move palvane's module folder: reload and load still find the module where it was
@module trouble shiori.dll
@input
get wander
reload
load shiori.dll
get version
exit
@output
* palvane ver 1.0 *
shiori: shiori.dll
version: 1.0.0
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>204 No Content
>* SHIORIを破棄しました *
shiori: shiori.dll
version: 1.0.0
* SHIORIを読み込みました *
>* SHIORIを破棄しました *
shiori: shiori.dll
version: 1.0.0
* SHIORIを読み込みました *
>1.0.0
>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

* SHIORIを破棄しました *
