# following a talk that raises 120 events: at most 100 requests follow one typed line (OnTranslate and 99 of the events); the rest are not sent, and stderr says how many
@module talker shiori.dll
@stderr
@include parts/identity_unanswered.txt
@posix palvane: follow on: after a GET's talk, OnTranslate and the events its \![raise] and \![notify] name are sent, as the baseware sends them
@windows palvane: follow on: GET のトークのあと、ベースウェアと同じように OnTranslate と、\![raise]・\![notify] の指すイベントを送ります
@repeat 99 @posix palvane: follow: \![raise]: sends GET OnRaised
@repeat 99 @windows palvane: follow: \![raise]: GET OnRaised を送ります
@posix palvane: follow: 21 more request(s) not sent: at most 100 follow one line
@windows palvane: follow: ほかの 21 件のリクエストは送りません（1 行のあとに送るのは 100 件まで）
@end
@input
follow on
get OnWide
exit
@output
* palvane ver 1.0 *
shiori: shiori.dll
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>>\0Wide.\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]\![raise,OnRaised]
@repeat 99 204 No Content
>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

* SHIORIを破棄しました *
