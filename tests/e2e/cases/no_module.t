# without descript.txt or argument shiori.dll is tried; with nothing loaded unload, get, notify and exit print nothing of the module
@stderr
@posix palvane: cannot load {work}/shiori.dll: no such file; on this system give the module built for it, a .so file (such as shiori.so)
@windows palvane: {work}\shiori.dll を読み込めません: ファイルがありません
@posix palvane: cannot load {work}/shiori.dll: no such file; on this system give the module built for it, a .so file (such as shiori.so)
@windows palvane: {work}\shiori.dll を読み込めません: ファイルがありません
@end
@input
unload
get version
notify OnBoot
reload
exit
@output
* palvane ver 1.0 *
* SHIORI(shiori.dll)の読み込みに失敗しました。
* helpと入力すると説明が表示されます *
>>>>* SHIORI(shiori.dll)の読み込みに失敗しました。
>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

