# load with a quoted name holding spaces; a missing file fails, and reload tries it again without an unload message
@module table my shiori.dll
@stderr
@posix palvane: cannot load {work}/shiori.dll: no such file; on this system give the module built for it, a .so file (such as shiori.so)
@windows palvane: {work}\shiori.dll を読み込めません: ファイルがありません
@posix palvane: cannot load {work}/missing.dll: no such file; on this system give the module built for it, a .so file (such as missing.so)
@windows palvane: {work}\missing.dll を読み込めません: ファイルがありません
@posix palvane: cannot load {work}/missing.dll: no such file; on this system give the module built for it, a .so file (such as missing.so)
@windows palvane: {work}\missing.dll を読み込めません: ファイルがありません
@end
@input
load "my shiori.dll"
load missing.dll
reload
unload
exit
@output
* palvane ver 1.0 *
* SHIORI(shiori.dll)の読み込みに失敗しました。
* helpと入力すると説明が表示されます *
>shiori: my shiori.dll
version: 1.0.0
craftman: No Content
* SHIORIを読み込みました *
>* SHIORIを破棄しました *
* SHIORI(missing.dll)の読み込みに失敗しました。
>* SHIORI(missing.dll)の読み込みに失敗しました。
>>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

