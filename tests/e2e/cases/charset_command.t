# charset NAME at the prompt: requests go in NAME at once and start in it at every load, after unload too; charset alone says the current one and the chosen one; an unknown name and a second word are told. Without a choice, descript.txt's charset,UTF-8 is told once how to start in UTF-8. mirror answers in the request's charset, as YAYA does, so in Shift_JIS it loses é and ✨
@module mirror shiori.dll
@file descript.txt
charset,UTF-8
shiori,shiori.dll
@end
@stderr
@include parts/identity_unanswered.txt
@posix palvane: descript.txt says charset,UTF-8, yet requests start in Shift_JIS: to start in UTF-8, start palvane with --charset UTF-8, or type charset UTF-8
@windows palvane: descript.txt は charset,UTF-8 ですが、リクエストは Shift_JIS で始まります。UTF-8 で始めるには --charset UTF-8 をつけて起動するか、charset UTF-8 と入力してください
@posix palvane: charset: requests go in Shift_JIS now, and start in Shift_JIS at every load
@windows palvane: charset: いまのリクエストは Shift_JIS で送ります。読み込むたびに Shift_JIS から始めます
@posix palvane: charset UTF-8: requests go in UTF-8 from now on and start in it at every load (an answer's Charset still decides the request after it)
@windows palvane: charset UTF-8: これからのリクエストは UTF-8 で送り、読み込むたびにこの文字コードから始めます（応答の Charset で次のリクエストの文字コードが変わるのは同じです）
@include parts/identity_unanswered.txt
@posix palvane: charset: requests go in UTF-8 now, and start in UTF-8 at every load
@windows palvane: charset: いまのリクエストは UTF-8 で送ります。読み込むたびに UTF-8 から始めます
@posix palvane: charset takes UTF-8 or Shift_JIS, not "EUC-JP"
@windows palvane: charset には UTF-8 か Shift_JIS を指定してください（"EUC-JP" は使えません）
@posix palvane: usage: charset UTF-8|Shift_JIS
@windows palvane: 使い方: charset UTF-8|Shift_JIS
@posix palvane: charset Shift_JIS: requests go in Shift_JIS from now on and start in it at every load (an answer's Charset still decides the request after it)
@windows palvane: charset Shift_JIS: これからのリクエストは Shift_JIS で送り、読み込むたびにこの文字コードから始めます（応答の Charset で次のリクエストの文字コードが変わるのは同じです）
@include parts/identity_unanswered.txt
@end
@input
get OnBoot
get charset
charset
charset UTF-8
get charset
unload
load shiori.dll
get charset
charset
charset EUC-JP
charset UTF-8 now
get charset
charset shift_jis
get charset
unload
load shiori.dll
get OnBoot
exit
@output
* palvane ver 1.0 *
shiori: shiori.dll
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>Caf    こんにちは
>Shift_JIS
>>>UTF-8
>* SHIORIを破棄しました *
>shiori: shiori.dll
* SHIORIを読み込みました *
>UTF-8
>>>>UTF-8
>>Shift_JIS
>* SHIORIを破棄しました *
>shiori: shiori.dll
* SHIORIを読み込みました *
>Caf    こんにちは
>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

* SHIORIを破棄しました *
