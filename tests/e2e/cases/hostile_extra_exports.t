# a module exporting more than load, request and unload (look-alike names that abort if called, a data symbol): only the three are used
@module extra_exports shiori.dll
@input
get hello
notify OnBoot
reload
get version
unload
exit
@output
* palvane ver 1.0 *
shiori: shiori.dll
version: 1.0.0
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>hello
>204 No Content
>* SHIORIを破棄しました *
shiori: shiori.dll
version: 1.0.0
* SHIORIを読み込みました *
>1.0.0
>* SHIORIを破棄しました *
>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

