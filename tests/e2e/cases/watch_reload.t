# --watch: a dictionary saved between two requests reloads the module before the next one, which says which file changed; a line that sends no request waits; what the module writes itself at every call (calls.log) reloads nothing; a module file that is no library fails the reload as reload does, and the next change loads it again; the session recorded meanwhile (written under a hidden name until the end) reloads nothing
@module dictionary shiori.dll
@module dictionary spare.dll
@file dic/talk.dic
hello
@end
@args --watch --record session.txt --in-place
@when hello\n> :: write dic/talk.dic good morning
@when hello\n> :: type header
@when hello\n>> :: type get talk
@when good morning\n> :: type get talk
@when good morning\n>good morning\n> :: write dic/a.dic one
@when good morning\n>good morning\n> :: write dic/talk.dic good night
@when good morning\n>good morning\n> :: type get talk
@when good night\n> :: write shiori.dll not a library
@when good night\n> :: type get talk
@when の読み込みに失敗しました。\n> :: copy spare.dll shiori.dll
@when の読み込みに失敗しました。\n> :: write dic/talk.dic see you
@when の読み込みに失敗しました。\n> :: type get talk
@when see you\n> :: close-stdin
@stderr
@include parts/identity_unanswered.txt
@posix palvane: watch: dic/talk.dic has changed, so the module is reloaded
@windows palvane: watch: dic\talk.dic が変わったため、モジュールを読み込み直します
@include parts/identity_unanswered.txt
@posix palvane: watch: dic/a.dic and 1 other file(s) have changed, so the module is reloaded
@windows palvane: watch: dic\a.dic ほか 1 個のファイルが変わったため、モジュールを読み込み直します
@include parts/identity_unanswered.txt
@posix palvane: watch: shiori.dll has changed, so the module is reloaded
@windows palvane: watch: shiori.dll が変わったため、モジュールを読み込み直します
@posix palvane: cannot load {work}/shiori.dll: not a library (neither a DLL nor an ELF shared object); on this system give the module built for it, a .so file (such as shiori.so)
@windows palvane: {work}\shiori.dll を読み込めません: ライブラリではありません（DLL でも ELF 共有ライブラリでもありません）
@posix palvane: watch: dic/talk.dic and 1 other file(s) have changed, so the module is reloaded
@windows palvane: watch: dic\talk.dic ほか 1 個のファイルが変わったため、モジュールを読み込み直します
@include parts/identity_unanswered.txt
@end
@input
get talk
@output
* palvane ver 1.0 *
shiori: shiori.dll
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>hello
>>* SHIORIを破棄しました *
shiori: shiori.dll
* SHIORIを読み込みました *
good morning
>good morning
>* SHIORIを破棄しました *
shiori: shiori.dll
* SHIORIを読み込みました *
good night
>* SHIORIを破棄しました *
* SHIORI(shiori.dll)の読み込みに失敗しました。
>shiori: shiori.dll
* SHIORIを読み込みました *
see you
>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

* SHIORIを破棄しました *
