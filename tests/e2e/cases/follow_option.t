# --follow turns follow on from the start: after a GET's talk, OnTranslate is sent as the baseware sends it
@args --follow
@module talker shiori.dll
@after talker.log utf8
GET say(hello)
GET OnTranslate(hello, , say, hello)
@end
@stderr
@include parts/identity_unanswered.txt
@end
@input
get say hello
exit
@output
* palvane ver 1.0 *
shiori: shiori.dll
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>hello
>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

* SHIORIを破棄しました *
