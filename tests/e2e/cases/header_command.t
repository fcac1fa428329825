# header NAME VALUE sets a header on every request that follows (the value is the rest of the line, sent in the module's charset): SecurityLevel and Sender take the place of palvane's own lines, others follow Sender in the order first set, a second setting replaces the first where it stands; header NAME removes one (palvane's line comes back); header alone lists them on stdout, nothing when none is set; the trace, the record and the module see them as sent
@args --in-place --record rec.txt
@module recorder shiori.dll
@mask \d+\x20us, N us,
@log-has recorder.log 474554205348494f52492f332e300d0a436861727365743a205554462d380d0a53656375726974794c6576656c3a2065787465726e616c0d0a49443a204f6e4669727374426f6f740d0a5265666572656e6365303a20310d0a53656e6465723a2053535020322e360d0a5374617475733a2063686f6f73696e670d0a4261736549443a204f6e426f6f740d0a582d4e6f74653a20e38386e382b9e383880d0a0d0a
@stderr
@include parts/identity_unanswered.txt
@posix palvane: trace on: every exchange with the module is shown
@windows palvane: trace on: モジュールとのやり取りを表示します
@end
@after rec.txt utf8
* palvane ver 1.0 *
shiori: shiori.dll
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>header
>trace on
>header SecurityLevel external
>header Status talking,balloon(0=0)
>header BaseID OnBoot
>header Sender SSP 2.6
>header X-Note テスト
>header Status choosing
>header
SecurityLevel: external
Status: choosing
BaseID: OnBoot
Sender: SSP 2.6
X-Note: テスト
>get OnFirstBoot 1
> GET SHIORI/3.0
> Charset: UTF-8
> SecurityLevel: external
> ID: OnFirstBoot
> Reference0: 1
> Sender: SSP 2.6
> Status: choosing
> BaseID: OnBoot
> X-Note: テスト
> 
< SHIORI/3.0 200 OK
< Charset: UTF-8
< Value: 1
< 
= * us, * bytes (glob)
1
>header Status
>header SecurityLevel
>header X-Note
>header
BaseID: OnBoot
Sender: SSP 2.6
>get OnBoot
> GET SHIORI/3.0
> Charset: UTF-8
> SecurityLevel: local
> ID: OnBoot
> Sender: SSP 2.6
> BaseID: OnBoot
> 
< SHIORI/3.0 200 OK
< Charset: UTF-8
< 
= * us, * bytes (glob)
No Content
>exit
　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

* SHIORIを破棄しました *
@end
@input
header
trace on
header SecurityLevel external
header Status talking,balloon(0=0)
header BaseID OnBoot
header Sender SSP 2.6
header X-Note テスト
header Status choosing
header
get OnFirstBoot 1
header Status
header SecurityLevel
header X-Note
header
get OnBoot
exit
@output
* palvane ver 1.0 *
shiori: shiori.dll
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>>>>>>>>>SecurityLevel: external
Status: choosing
BaseID: OnBoot
Sender: SSP 2.6
X-Note: テスト
>> GET SHIORI/3.0
> Charset: UTF-8
> SecurityLevel: external
> ID: OnFirstBoot
> Reference0: 1
> Sender: SSP 2.6
> Status: choosing
> BaseID: OnBoot
> X-Note: テスト
> 
< SHIORI/3.0 200 OK
< Charset: UTF-8
< Value: 1
< 
= N us, 47 bytes
1
>>>>BaseID: OnBoot
Sender: SSP 2.6
>> GET SHIORI/3.0
> Charset: UTF-8
> SecurityLevel: local
> ID: OnBoot
> Sender: SSP 2.6
> BaseID: OnBoot
> 
< SHIORI/3.0 200 OK
< Charset: UTF-8
< 
= N us, 37 bytes
No Content
>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

* SHIORIを破棄しました *
