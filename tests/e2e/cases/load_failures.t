# a failed load names on stderr the path it tried and the cause: no such file, not a library, a module built for another machine, a library it needs that cannot be found, a missing export; stdout keeps its one line per failure
@args missing.mod
@file text.mod
SHIORI/3.0 200 OK
this is text, not a library
@end
@module other_machine other.mod
@module needs_missing needs.mod
@module no_request norequest.mod
@module table table.mod
@stderr
@posix palvane: cannot load {work}/missing.mod: no such file
@windows palvane: {work}\missing.mod を読み込めません: ファイルがありません
@posix palvane: cannot load {work}/text.mod: not a library (neither a DLL nor an ELF shared object)
@windows palvane: {work}\text.mod を読み込めません: ライブラリではありません（DLL でも ELF 共有ライブラリでもありません）
@posix palvane: cannot load {work}/other.mod: built as x86 (32-bit) ELF library, but this palvane needs x86-64 ELF library
@windows-x86_64 palvane: {work}\other.mod を読み込めません: x86 (32-bit) Windows DLL としてビルドされていますが、この palvane には x86-64 Windows DLL が必要です
@windows-i686 palvane: {work}\other.mod を読み込めません: x86-64 Windows DLL としてビルドされていますが、この palvane には x86 (32-bit) Windows DLL が必要です
@posix palvane: cannot load {work}/needs.mod: a library it needs cannot be found: needed_helper.so: cannot open shared object file: No such file or directory
@windows palvane: {work}\needs.mod を読み込めません: 必要なライブラリが見つかりません: needed_helper.dll
@posix palvane: cannot load {work}/norequest.mod: it does not export request
@windows palvane: {work}\norequest.mod を読み込めません: request をエクスポートしていません
@end
@input
load text.mod
load other.mod
load needs.mod
load norequest.mod
load table.mod
exit
@output
* palvane ver 1.0 *
* SHIORI(missing.mod)の読み込みに失敗しました。
* helpと入力すると説明が表示されます *
>* SHIORI(text.mod)の読み込みに失敗しました。
>* SHIORI(other.mod)の読み込みに失敗しました。
>* SHIORI(needs.mod)の読み込みに失敗しました。
>* SHIORI(norequest.mod)の読み込みに失敗しました。
>shiori: table.mod
version: 1.0.0
craftman: No Content
* SHIORIを読み込みました *
>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

* SHIORIを破棄しました *
