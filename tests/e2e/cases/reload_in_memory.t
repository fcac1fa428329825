# a module that stays in memory after unload and reads its data at load: reload, and a watch's reload, reload it in place while its file is the build that was loaded, so the edited data is read again and its static data goes on; the call log inside the watched folder is no change of it
@module unique_1 shiori.dll
@file word.txt
first
@end
@args --watch --log calls.log
@when first\n> :: write word.txt second
@when first\n> :: type reload
@when 読み込みました *\n> :: type get word
@when second\n> :: type get count
@when seen 11\n> :: type get count
@when seen 12\n> :: write word.txt third
@when seen 12\n> :: type get word
@when third\n> :: close-stdin
@stderr
@posix palvane: {work}/shiori.dll stays in memory after unload, so loading it again runs the same build with its static data as it was (a C++ module with unique symbols, such as an inline function's static variable: build it with -fno-gnu-unique; or a library that pins itself)
@windows palvane: {work}\shiori.dll は unload のあともメモリに残っているため、読み込み直しても同じビルドが静的データもそのままで動きます（inline 関数の static 変数のようなユニークシンボルを持つ C++ モジュールは -fno-gnu-unique を付けてビルドしてください。自身を固定するライブラリもこうなります）
@posix palvane: watch: word.txt has changed, so the module is reloaded
@windows palvane: watch: word.txt が変わったため、モジュールを読み込み直します
@posix palvane: {work}/shiori.dll stays in memory after unload, so loading it again runs the same build with its static data as it was (a C++ module with unique symbols, such as an inline function's static variable: build it with -fno-gnu-unique; or a library that pins itself)
@windows palvane: {work}\shiori.dll は unload のあともメモリに残っているため、読み込み直しても同じビルドが静的データもそのままで動きます（inline 関数の static 変数のようなユニークシンボルを持つ C++ モジュールは -fno-gnu-unique を付けてビルドしてください。自身を固定するライブラリもこうなります）
@end
@input
get word
@output
* palvane ver 1.0 *
shiori: shiori.dll
version: 1
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>first
>* SHIORIを破棄しました *
shiori: shiori.dll
version: 1
* SHIORIを読み込みました *
>second
>seen 11
>seen 12
>* SHIORIを破棄しました *
shiori: shiori.dll
version: 1
* SHIORIを読み込みました *
third
>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

* SHIORIを破棄しました *
