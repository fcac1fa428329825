# follow on: after a GET's Value, OnTranslate as the baseware sends it (R0 the talk, R2 the event, R3 its References joined by the byte 1), its Value in the talk's place; \![embed] resolved in the view; the events \![raise] (GET) and \![notify] (NOTIFY) name sent in order, each told on stderr, printed, viewed and followed, three levels deep at most; choices numbered with the embedded ones, and choose picks from the last talk with a Value; a NOTIFY's talk is not followed; follow off sends nothing more
@module talker shiori.dll
@start merged
@after talker.log utf8
GET OnFollow(a, b)
GET OnTranslate(\0Please translate me.\![embed,OnPart,p]\n\q[Last,OnLast]\![raise,OnRaised,1,2]\![notify,OnNoted]\e, , OnFollow, a\x01b)
GET OnPart(p)
GET OnRaised(1, 2)
NOTIFY OnNoted()
GET OnInner()
GET OnTranslate(OnInner(), , OnInner, )
GET OnFollow()
GET OnTranslate(\0Please translate me.\![embed,OnPart,p]\n\q[Last,OnLast]\![raise,OnRaised,1,2]\![notify,OnNoted]\e, , OnFollow, )
GET OnPart(p)
GET OnRaised(1, 2)
NOTIFY OnNoted()
GET OnLast()
GET OnTranslate(OnLast(), , OnLast, )
GET OnLoop()
GET OnTranslate(\0Again.\![raise,OnLoop], , OnLoop, )
GET OnLoop()
GET OnTranslate(\0Again.\![raise,OnLoop], , OnLoop, )
GET OnLoop()
GET OnTranslate(\0Again.\![raise,OnLoop], , OnLoop, )
GET OnLoop()
GET OnTranslate(\0Again.\![raise,OnLoop], , OnLoop, )
NOTIFY OnLoop()
GET OnFollow()
@end
@input
follow
follow on
view on
get OnFollow a b
choose 1
get OnFollow
choose 2
get OnLoop
notify OnLoop
follow off
get OnFollow
exit
@output
* palvane ver 1.0 *
shiori: shiori.dll
* SHIORIを読み込みました *
@include parts/identity_unanswered.txt
* helpと入力すると説明が表示されます *
@posix >palvane: usage: follow on|off
@windows >palvane: 使い方: follow on|off
@posix >palvane: follow on: after a GET's talk, OnTranslate and the events its \![raise] and \![notify] name are sent, as the baseware sends them
@windows >palvane: follow on: GET のトークのあと、ベースウェアと同じように OnTranslate と、\![raise]・\![notify] の指すイベントを送ります
@posix >palvane: view on: each talk is shown here as the balloons would show it
@windows >palvane: view on: トークをバルーンに出るとおりにここに表示します
>\0Please translate me.\![embed,OnPart,p]\n\q[Last,OnLast]\![raise,OnRaised,1,2]\![notify,OnNoted]\e
@posix palvane: follow: OnTranslate answered, and its Value takes the talk's place
@windows palvane: follow: OnTranslate の応答の Value がトークを置き換えました
@posix palvane: follow: \![embed]: sends GET OnPart (p)
@windows palvane: follow: \![embed]: GET OnPart (p) を送ります
\0:
  Please translated.
\1:
  [s10] Embedded.
  [1] Inner -> OnInner
\0:
@posix   [2] Last -> OnLast [raises OnRaised (1, 2)] [notifies OnNoted]
@windows   [2] Last -> OnLast [OnRaised (1, 2) を発生] [OnNoted を通知]
@posix palvane: follow: \![raise]: sends GET OnRaised (1, 2)
@windows palvane: follow: \![raise]: GET OnRaised (1, 2) を送ります
204 No Content
@posix palvane: follow: \![notify]: sends NOTIFY OnNoted
@windows palvane: follow: \![notify]: NOTIFY OnNoted を送ります
204 No Content
@posix >palvane: choose 1: sends GET OnInner
@windows >palvane: choose 1: GET OnInner を送ります
OnInner()
  OnInner()
>\0Please translate me.\![embed,OnPart,p]\n\q[Last,OnLast]\![raise,OnRaised,1,2]\![notify,OnNoted]\e
@posix palvane: follow: OnTranslate answered, and its Value takes the talk's place
@windows palvane: follow: OnTranslate の応答の Value がトークを置き換えました
@posix palvane: follow: \![embed]: sends GET OnPart (p)
@windows palvane: follow: \![embed]: GET OnPart (p) を送ります
\0:
  Please translated.
\1:
  [s10] Embedded.
  [1] Inner -> OnInner
\0:
@posix   [2] Last -> OnLast [raises OnRaised (1, 2)] [notifies OnNoted]
@windows   [2] Last -> OnLast [OnRaised (1, 2) を発生] [OnNoted を通知]
@posix palvane: follow: \![raise]: sends GET OnRaised (1, 2)
@windows palvane: follow: \![raise]: GET OnRaised (1, 2) を送ります
204 No Content
@posix palvane: follow: \![notify]: sends NOTIFY OnNoted
@windows palvane: follow: \![notify]: NOTIFY OnNoted を送ります
204 No Content
@posix >palvane: choose 2: sends GET OnLast
@windows >palvane: choose 2: GET OnLast を送ります
OnLast()
  OnLast()
>\0Again.\![raise,OnLoop]
\0:
@posix   Again. [raises OnLoop]
@windows   Again. [OnLoop を発生]
@posix palvane: follow: \![raise]: sends GET OnLoop
@windows palvane: follow: \![raise]: GET OnLoop を送ります
\0Again.\![raise,OnLoop]
\0:
@posix   Again. [raises OnLoop]
@windows   Again. [OnLoop を発生]
@posix palvane: follow: \![raise]: sends GET OnLoop
@windows palvane: follow: \![raise]: GET OnLoop を送ります
\0Again.\![raise,OnLoop]
\0:
@posix   Again. [raises OnLoop]
@windows   Again. [OnLoop を発生]
@posix palvane: follow: \![raise]: sends GET OnLoop
@windows palvane: follow: \![raise]: GET OnLoop を送ります
\0Again.\![raise,OnLoop]
\0:
@posix   Again. [raises OnLoop]
@windows   Again. [OnLoop を発生]
@posix palvane: follow: \![raise]: GET OnLoop is not sent: events raised by raised events are followed 3 levels deep at most
@windows palvane: follow: \![raise]: GET OnLoop は送りません。イベントから発生したイベントをたどるのは 3 段までです
>\0Again.\![raise,OnLoop]
\0:
@posix   Again. [raises OnLoop]
@windows   Again. [OnLoop を発生]
@posix >palvane: follow off
@windows >palvane: follow off: 送るのをやめます
>\0Please translate me.\![embed,OnPart,p]\n\q[Last,OnLast]\![raise,OnRaised,1,2]\![notify,OnNoted]\e
\0:
@posix   Please translate me. [embeds OnPart (p)]
@windows   Please translate me. [OnPart (p) を埋め込み]
@posix   [1] Last -> OnLast [raises OnRaised (1, 2)] [notifies OnNoted]
@windows   [1] Last -> OnLast [OnRaised (1, 2) を発生] [OnNoted を通知]
>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

* SHIORIを破棄しました *
