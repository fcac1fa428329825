# the packaged palvane.exe, started in the packaged example folder, loads the sample module and prints its probes
@example
@input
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
>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

* SHIORIを破棄しました *
