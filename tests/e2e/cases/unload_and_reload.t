# unload twice prints the message once; reload and unload ignore words after them
@module table shiori.dll
@input
unload
unload
reload now
reload
unload please
get version
exit
@output
* palvane ver 1.0 *
shiori: shiori.dll
version: 1.0.0
craftman: No Content
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>* SHIORIを破棄しました *
>>shiori: shiori.dll
version: 1.0.0
craftman: No Content
* SHIORIを読み込みました *
>* SHIORIを破棄しました *
shiori: shiori.dll
version: 1.0.0
craftman: No Content
* SHIORIを読み込みました *
>* SHIORIを破棄しました *
>>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

