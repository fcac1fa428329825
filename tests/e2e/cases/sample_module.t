# the sample module in its example folder: probes answered, references echoed, a Japanese
# Value in Shift_JIS and in UTF-8, 204 for the rest; the README's example run is this run
@example
@input
get OnTalk こんにちは "a b"
get OnShiftJIS
get OnUTF8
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
>こんにちは（Shift_JIS）
>こんにちは（UTF-8）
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
