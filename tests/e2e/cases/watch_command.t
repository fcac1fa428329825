# watch on and off at the prompt: on names the folder it watches, and a change made before it counts for nothing; a repeat reloads once, before its first run; off stops it; after unload nothing is loaded again; watch without on or off says how it is used
@module dictionary shiori.dll
@file dic/talk.dic
hello
@end
@mask \d+\x20us N us
@posix @mask \(answer\x20\d+\) (answer K)
@windows @mask （\d+\x20件目） （K 件目）
@when hello\n> :: write dic/talk.dic one
@when hello\n> :: type watch on
@when hello\n> :: type get talk
@when hello\n>>hello\n> :: write dic/talk.dic second
@when hello\n>>hello\n> :: type repeat 2 get talk
@when second\nsecond\n> :: write dic/talk.dic third
@when second\nsecond\n> :: type watch off
@when second\nsecond\n> :: type get talk
@when second\nsecond\n>>second\n> :: type watch on
@when second\nsecond\n>>second\n> :: type unload
@when 破棄しました *\n> :: write dic/talk.dic fourth
@when 破棄しました *\n> :: type get talk
@when 破棄しました *\n>> :: close-stdin
@stderr
@include parts/identity_unanswered.txt
@posix palvane: usage: watch on|off
@windows palvane: 使い方: watch on|off
@posix palvane: watch on: when a file in {work}/ or below it has changed, the module is reloaded before the next request
@windows palvane: watch on: {work}\ とその下のファイルが変わると、次のリクエストの前にモジュールを読み込み直します
@posix palvane: watch: dic/talk.dic has changed, so the module is reloaded
@windows palvane: watch: dic\talk.dic が変わったため、モジュールを読み込み直します
@include parts/identity_unanswered.txt
@posix palvane: repeat: 2 answer(s), 1 distinct
@windows palvane: repeat: 応答 2 件、異なるもの 1 件
@posix palvane: repeat: 2 of them: "second"
@windows palvane: repeat: 2 件: "second"
@posix palvane: repeat: slowest N us (answer K), median N us
@windows palvane: repeat: 最も遅い応答 N us（K 件目）、中央値 N us
@posix palvane: watch off
@windows palvane: watch off: 監視をやめます
@posix palvane: watch on: when a file in {work}/ or below it has changed, the module is reloaded before the next request
@windows palvane: watch on: {work}\ とその下のファイルが変わると、次のリクエストの前にモジュールを読み込み直します
@end
@input
watch
get talk
@output
* palvane ver 1.0 *
shiori: shiori.dll
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>>hello
>>hello
>* SHIORIを破棄しました *
shiori: shiori.dll
* SHIORIを読み込みました *
second
second
>>second
>>* SHIORIを破棄しました *
>>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

