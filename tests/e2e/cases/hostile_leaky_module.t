# a module that leaks a block on every request: its leak, and only its, is suppressed by name under LeakSanitizer (tests/lsan.supp)
@module leaky shiori.dll
# on POSIX it is linked never to be unmapped, which palvane tells
@stderr
@posix palvane: {work}/shiori.dll stays in memory after unload, so loading it again runs the same build with its static data as it was (a C++ module with unique symbols, such as an inline function's static variable: build it with -fno-gnu-unique; or a library that pins itself)
@end
@input
get hello
get hello
unload
exit
@output
* palvane ver 1.0 *
shiori: shiori.dll
version: 1.0.0
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>hello
>hello
>* SHIORIを破棄しました *
>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

