# a Shift_JIS locale speaks CP932: ～ － ∥ typed reach a Shift_JIS module as CP932 and print back, as the farewell's wave row does
@only posix
@env LC_ALL=ja_JP.SJIS
@module recorder_sjis shiori.dll
@log-has recorder.log 5265666572656e6365303a208160817c81610d0a
@stderr
palvane: 4 つの識別の問い合わせ（version・ownerghostname・craftman・craftmanw）へのモジュールの応答がどれも空だったため、正しく起動できていないのかもしれません（YAYA のゴーストはこのとき辞書なしで動きます）。モジュール自身のログやエラー出力に理由があるかもしれません
@end
@input
get OnTest ～－∥
exit
@output
* palvane ver 1.0 *
shiori: shiori.dll
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>～－∥
>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

* SHIORIを破棄しました *
