# the sample module in its example folder: probes answered, references echoed in UTF-8, 204 for the rest
@example
@input
get OnTalk こんにちは "a b"
notify OnBoot
get OnUnknown
exit
@output
* palvane ver 1.0 *
shiori: sample.dll
version: 1.0.0
ownerghostname: サンプル
craftman: palvane sample
craftmanw: パルヴァン
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>OnTalk: こんにちは, a b
>204 No Content
>204 No Content
>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

* SHIORIを破棄しました *
