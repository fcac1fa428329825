# typed Japanese reaches a Shift_JIS module as Shift_JIS and its answer prints back
@module recorder_sjis shiori.dll
@log-has recorder.log 436861727365743a2053686966745f4a49530d0a
@log-has recorder.log 5265666572656e6365303a208365835883670d0a
@stderr
@include parts/identity_unanswered.txt
@end
@input
get OnJapanese テスト
exit
@output
* palvane ver 1.0 *
shiori: shiori.dll
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>テスト
>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

* SHIORIを破棄しました *
