# source boot.txt in the example folder sends a ghost's start-up as a baseware does, in its order, with the recorder standing in for the sample module: the lines it runs are shown, its comments are not, and the requests carry the References as written
@example
@module recorder sample.dll
@log-has recorder.log 4e4f54494659205348494f52492f332e300d0a436861727365743a205554462d380d0a53656375726974794c6576656c3a206c6f63616c0d0a49443a204f6e4e6f7469667953656c66496e666f0d0a5265666572656e6365303a2070616c76616e652073616d706c650d0a5265666572656e6365313a20e382b5e383b3e38397e383ab0d0a5265666572656e6365323a20e38391e383bce38388e3838ae383bc0d0a5265666572656e6365333a206d61737465720d0a5265666572656e6365343a2067686f73742f73616d706c652f7368656c6c2f6d61737465722f0d0a5265666572656e6365353a2064656661756c740d0a5265666572656e6365363a2062616c6c6f6f6e2f64656661756c742f0d0a53656e6465723a2070616c76616e650d0a0d0a
@log-has recorder.log 474554205348494f52492f332e300d0a436861727365743a205554462d380d0a53656375726974794c6576656c3a206c6f63616c0d0a49443a204f6e426f6f740d0a5265666572656e6365303a206d61737465720d0a53656e6465723a2070616c76616e650d0a0d0a
@stderr
@include parts/identity_unanswered.txt
@end
@input
source boot.txt
@output
* palvane ver 1.0 *
shiori: sample.dll
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>>>notify basewareversion 1.0.0 palvane 1.0.0.0
1.0.0
>>notify capability request.securitylevel response.marker
request.securitylevel
>>notify ownerghostname "palvane sample"
204 No Content
>>notify installedsakuraname サンプル
サンプル
>>notify installedkeroname パートナー
パートナー
>>notify installedghostname "palvane sample"
palvane sample
>>notify installedshellname master
master
>>notify installedballoonname default
default
>>notify OnNotifySelfInfo "palvane sample" サンプル パートナー master ghost/sample/shell/master/ default balloon/default/
palvane sample
>>notify OnInitialize
No Content
>>get OnBoot master
master
>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

* SHIORIを破棄しました *
