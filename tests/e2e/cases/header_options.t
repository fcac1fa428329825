# --header "NAME: VALUE" (repeatable, the blank after the colon optional) and --sender NAME, the same as --header "Sender: NAME", apply from the first request, the identity questions included, in the module's charset (Shift_JIS for the first); header at the prompt lists them
@args --header "SecurityLevel: external" --trace --header Status:talking --sender SSP --header "X-Ghost: テスト"
@module recorder shiori.dll
@log-has recorder.log 474554205348494f52492f332e300d0a436861727365743a2053686966745f4a49530d0a53656375726974794c6576656c3a2065787465726e616c0d0a49443a2076657273696f6e0d0a53656e6465723a205353500d0a5374617475733a2074616c6b696e670d0a582d47686f73743a208365835883670d0a0d0a
@mask \d+\x20us, N us,
@mask \(\d+\x20bytes\) (N bytes)
@mask （\d+\x20バイト） （N バイト）
@stderr
@posix palvane: trace: loaded {work}/shiori.dll; handed over the directory {work}/ (N bytes); load returned TRUE
@windows palvane: trace: {work}\shiori.dll を読み込みました。ディレクトリ {work}\（N バイト）を渡し、load は TRUE を返しました
@include parts/identity_unanswered.txt
@end
@input
header
exit
@output
* palvane ver 1.0 *
shiori: shiori.dll
> GET SHIORI/3.0
> Charset: Shift_JIS
> SecurityLevel: external
> ID: version
> Sender: SSP
> Status: talking
> X-Ghost: テスト
> 
< SHIORI/3.0 204 No Content
< Charset: UTF-8
< 
= N us, 45 bytes
> GET SHIORI/3.0
> Charset: UTF-8
> SecurityLevel: external
> ID: ownerghostname
> Sender: SSP
> Status: talking
> X-Ghost: テスト
> 
< SHIORI/3.0 204 No Content
< Charset: UTF-8
< 
= N us, 45 bytes
> GET SHIORI/3.0
> Charset: UTF-8
> SecurityLevel: external
> ID: craftman
> Sender: SSP
> Status: talking
> X-Ghost: テスト
> 
< SHIORI/3.0 204 No Content
< Charset: UTF-8
< 
= N us, 45 bytes
> GET SHIORI/3.0
> Charset: UTF-8
> SecurityLevel: external
> ID: craftmanw
> Sender: SSP
> Status: talking
> X-Ghost: テスト
> 
< SHIORI/3.0 204 No Content
< Charset: UTF-8
< 
= N us, 45 bytes
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>SecurityLevel: external
Status: talking
Sender: SSP
X-Ghost: テスト
>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

* SHIORIを破棄しました *
