# a text file named shiori.dll is no library: the load fails with the usual message, and a real module loads after it
@file shiori.dll
SHIORI/3.0 200 OK
this is text, not a library
@end
@module table table.dll
@stderr
@posix palvane: cannot load {work}/shiori.dll: not a library (neither a DLL nor an ELF shared object); on this system give the module built for it, a .so file (such as shiori.so)
@windows palvane: {work}\shiori.dll を読み込めません: ライブラリではありません（DLL でも ELF 共有ライブラリでもありません）
@posix palvane: cannot load {work}/shiori.dll: not a library (neither a DLL nor an ELF shared object); on this system give the module built for it, a .so file (such as shiori.so)
@windows palvane: {work}\shiori.dll を読み込めません: ライブラリではありません（DLL でも ELF 共有ライブラリでもありません）
@end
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
