# a module Linux keeps in memory after unload (a C++ unique symbol): unload says so and how to avoid it, and its static data goes on counting; with input that is no terminal, reload cannot start palvane anew and says to; a crash in its exit-time code at the end is named
@only posix
@module unique_1 shiori.dll
@status -11
# the sanitizer build would add its own report of the crash after ours: not this case's point
@env ASAN_OPTIONS=handle_segv=0
@stderr
palvane: {work}/shiori.dll stays in memory after unload, so loading it again runs the same build with its static data as it was (a C++ module with unique symbols, such as an inline function's static variable: build it with -fno-gnu-unique; or a library that pins itself)
palvane: to run a new build of {work}/shiori.dll, start palvane again
palvane: {work}/shiori.dll stays in memory after unload, so loading it again runs the same build with its static data as it was (a C++ module with unique symbols, such as an inline function's static variable: build it with -fno-gnu-unique; or a library that pins itself)
palvane: the module crashed in its exit-time code (static destructors), run as palvane ended: SIGSEGV (invalid memory access)
@end
@input
get count
unload
reload
get count
get crash_at_exit
exit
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
