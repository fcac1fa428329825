# an event ID passes through the ANSI code page: a character it lacks reaches even a UTF-8 module as -
@only posix
@module recorder shiori.dll
@log-has recorder.log 49443a204f6e2d0d0a5265666572656e6365303a20ed959c0d0a
@stderr
@include parts/identity_unanswered.txt
@end
@input
get On한 한
exit
@output
* palvane ver 1.0 *
shiori: shiori.dll
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>한
>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

* SHIORIを破棄しました *
