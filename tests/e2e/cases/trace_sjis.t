# -t with a Shift_JIS module: both directions are shown in Shift_JIS; "trace" with another word or none tells how to use it, and "trace on" starts the view again
@args -t
@module recorder_sjis shiori.dll
@mask \d+\x20us, N us,
@mask \(\d+\x20bytes\) (N bytes)
@mask （\d+\x20バイト） （N バイト）
@stderr
@posix palvane: trace: loaded {work}/shiori.dll; handed over the directory {work}/ (N bytes); load returned TRUE
@windows palvane: trace: {work}\shiori.dll を読み込みました。ディレクトリ {work}\（N バイト）を渡し、load は TRUE を返しました
@include parts/identity_unanswered.txt
@posix palvane: trace off
@windows palvane: trace off: 表示をやめます
@posix palvane: trace on: every exchange with the module is shown
@windows palvane: trace on: モジュールとのやり取りを表示します
@end
@input
trace off
get OnTest テスト
trace
trace of
trace on
get OnTest テスト
exit
@output
* palvane ver 1.0 *
shiori: shiori.dll
> GET SHIORI/3.0
> Charset: Shift_JIS
> SecurityLevel: local
> ID: version
> Sender: palvane
> 
< SHIORI/3.0 204 No Content
< Charset: Shift_JIS
< 
= N us, 49 bytes
> GET SHIORI/3.0
> Charset: Shift_JIS
> SecurityLevel: local
> ID: ownerghostname
> Sender: palvane
> 
< SHIORI/3.0 204 No Content
< Charset: Shift_JIS
< 
= N us, 49 bytes
> GET SHIORI/3.0
> Charset: Shift_JIS
> SecurityLevel: local
> ID: craftman
> Sender: palvane
> 
< SHIORI/3.0 204 No Content
< Charset: Shift_JIS
< 
= N us, 49 bytes
> GET SHIORI/3.0
> Charset: Shift_JIS
> SecurityLevel: local
> ID: craftmanw
> Sender: palvane
> 
< SHIORI/3.0 204 No Content
< Charset: Shift_JIS
< 
= N us, 49 bytes
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>>テスト
>* trace on で通信内容を表示、trace off で表示をやめます *
>* trace on で通信内容を表示、trace off で表示をやめます *
>>> GET SHIORI/3.0
> Charset: Shift_JIS
> SecurityLevel: local
> ID: OnTest
> Reference0: テスト
> Sender: palvane
> 
< SHIORI/3.0 200 OK
< Charset: Shift_JIS
< Value: テスト
< 
= N us, 56 bytes
テスト
>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

* SHIORIを破棄しました *
