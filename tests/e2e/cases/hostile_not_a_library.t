# a text file named shiori.dll is no library: the load fails with the usual message, and a real module loads after it
@file shiori.dll
SHIORI/3.0 200 OK
this is text, not a library
@end
@module table table.dll
@input
get version
reload
load table.dll
get version
exit
@output
* palvane ver 1.0 *
* SHIORI(shiori.dll)の読み込みに失敗しました。
* helpと入力すると説明が表示されます *
>>* SHIORI(shiori.dll)の読み込みに失敗しました。
>shiori: table.dll
version: 1.0.0
craftman: No Content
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
