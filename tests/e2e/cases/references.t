# get with an ID only sends no reference; a space after the ID sends one empty Reference0; a quoted value is sent whole without its quotes
@module recorder shiori.dll
@log-has recorder.log 49443a204f6e4e6f6e650d0a53656e6465723a2070616c76616e650d0a0d0a
@log-has recorder.log 49443a204f6e53706163650d0a5265666572656e6365303a200d0a53656e6465723a2070616c76616e650d0a0d0a
@log-has recorder.log 4e4f54494659205348494f52492f332e300d0a436861727365743a205554462d380d0a53656375726974794c6576656c3a206c6f63616c0d0a49443a204f6e51756f74650d0a5265666572656e6365303a20612020620d0a5265666572656e6365313a20630d0a53656e6465723a2070616c76616e650d0a0d0a
@stderr
@include parts/identity_unanswered.txt
@end
@input
get OnNone
get OnSpace 
notify OnQuote "a  b" c
exit
@output
* palvane ver 1.0 *
shiori: shiori.dll
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>No Content
>
>a  b
>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

* SHIORIを破棄しました *
