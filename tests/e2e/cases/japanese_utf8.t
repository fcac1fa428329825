# typed Japanese reaches a UTF-8 module as UTF-8 and its answer prints back
@module recorder shiori.dll
@log-has recorder.log 5265666572656e6365303a20e38386e382b9e383880d0a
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
