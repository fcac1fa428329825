# a module that stays in memory after unload (a C++ unique symbol on Linux, a pinned DLL on Windows): unload says so and how to avoid it, but not the unload on the way out, after which nothing loads it again; and its static data goes on counting; its file rebuilt, reload with input that is no terminal cannot start palvane anew and says to, running the old build; a crash in its exit-time code at the end is named (POSIX)
@module unique_1 shiori.dll
@module unique_2 rebuilt.dll
@posix @status -11
# Windows passes over a crash in a DLL's exit-time code while the process ends: it ends as
# it would have, and there is nothing to name
@windows @status 0
# the sanitizer build would add its own report of the crash after ours: not this case's point
@posix @env ASAN_OPTIONS=handle_segv=0
@mask \+0x[0-9A-F]+ +OFFSET
@stderr
@posix palvane: {work}/shiori.dll stays in memory after unload, so loading it again runs the same build with its static data as it was (a C++ module with unique symbols, such as an inline function's static variable: build it with -fno-gnu-unique; or a library that pins itself)
@windows palvane: {work}\shiori.dll は unload のあともメモリに残っているため、読み込み直しても同じビルドが静的データもそのままで動きます（inline 関数の static 変数のようなユニークシンボルを持つ C++ モジュールは -fno-gnu-unique を付けてビルドしてください。自身を固定するライブラリもこうなります）
@posix palvane: to run a new build of {work}/shiori.dll, start palvane again
@windows palvane: {work}\shiori.dll の新しいビルドを動かすには、palvane を起動し直してください
@posix palvane: the module crashed in its exit-time code (static destructors), run as palvane ended: SIGSEGV (invalid memory access) in shiori.dll+OFFSET
@end
@when seen 5\n> :: type unload
@when 破棄しました *\n> :: copy rebuilt.dll shiori.dll
@when 破棄しました *\n> :: type reload
@when 読み込みました *\n> :: type get count
@when seen 10\n> :: type get crash_at_exit
@when seen 11\n> :: type exit
@input
get count
@output
* palvane ver 1.0 *
shiori: shiori.dll
version: 1
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>seen 5
>* SHIORIを破棄しました *
>shiori: shiori.dll
version: 1
* SHIORIを読み込みました *
>seen 10
>seen 11
>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

* SHIORIを破棄しました *
