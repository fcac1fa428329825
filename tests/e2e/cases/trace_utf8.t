# --trace shows every exchange, the probes included: the request as sent (Shift_JIS until the module answers UTF-8), the response as received, its time and size; "trace off" returns to the plain answers
@args --trace
@module recorder shiori.dll
@mask \d+\x20us, N us,
@mask \(\d+\x20bytes\) (N bytes)
@mask （\d+\x20バイト） （N バイト）
@stderr
@posix palvane: trace: loaded {work}/shiori.dll; handed over the directory {work}/ (N bytes); load returned TRUE
@windows palvane: trace: {work}\shiori.dll を読み込みました。ディレクトリ {work}\（N バイト）を渡し、load は TRUE を返しました
@include parts/identity_unanswered.txt
@posix palvane: trace off
@windows palvane: trace off: 表示をやめます
@end
@input
get OnTest テスト
trace off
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
< Charset: UTF-8
< 
= N us, 45 bytes
> GET SHIORI/3.0
> Charset: UTF-8
> SecurityLevel: local
> ID: ownerghostname
> Sender: palvane
> 
< SHIORI/3.0 204 No Content
< Charset: UTF-8
< 
= N us, 45 bytes
> GET SHIORI/3.0
> Charset: UTF-8
> SecurityLevel: local
> ID: craftman
> Sender: palvane
> 
< SHIORI/3.0 204 No Content
< Charset: UTF-8
< 
= N us, 45 bytes
> GET SHIORI/3.0
> Charset: UTF-8
> SecurityLevel: local
> ID: craftmanw
> Sender: palvane
> 
< SHIORI/3.0 204 No Content
< Charset: UTF-8
< 
= N us, 45 bytes
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>> GET SHIORI/3.0
> Charset: UTF-8
> SecurityLevel: local
> ID: OnTest
> Reference0: テスト
> Sender: palvane
> 
< SHIORI/3.0 200 OK
< Charset: UTF-8
< Value: テスト
< 
= N us, 55 bytes
テスト
>>テスト
>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

* SHIORIを破棄しました *
