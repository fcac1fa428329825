# choose N sends what the baseware sends for choice or anchor N of the last talk with a Value, says so on stderr, and prints and views each answer: an ID starting with On as that event with its arguments; any other ID as OnChoiceSelectEx, then OnChoiceSelect when that answers nothing (OnAnchorSelectEx, OnAnchorSelect for anchors); script: shown as a talk; the view need not be on; a number out of range or no talk with choices is told; the talker's log holds what it received
@module talker shiori.dll
@start merged
@after talker.log utf8
GET OnTalk()
GET OnYes(a, b)
GET OnTalk()
GET OnChoiceSelectEx(No, no_id, x)
GET OnTalk()
GET OnChoiceSelectEx(Quiet, quiet_id)
GET OnChoiceSelect(quiet_id)
GET OnTalk()
GET OnTalk()
GET OnAnchorSelectEx(the anchor, anchor_id)
GET OnAnchorSelect(anchor_id)
@end
@input
choose 1
get OnTalk
choose 1
choose 1
get OnTalk
choose 0
choose 6
choose 2 3
choose
choose 2
get OnTalk
choose 3
view on
get OnTalk
choose 4
get OnTalk
choose 5
exit
@output
* palvane ver 1.0 *
shiori: shiori.dll
* SHIORIを読み込みました *
@include parts/identity_unanswered.txt
* helpと入力すると説明が表示されます *
@posix >palvane: choose 1: the last talk offers no choice or anchor
@windows >palvane: choose 1: 直前のトークには選択肢もアンカーもありません
>\0\s[0]Pick one.\n\q[Yes,OnYes,a,b]\n\q[No,no_id,x]\n\q[Quiet,quiet_id]\n\q[Run,"script:\1\s[10]ran"]\n\_a[anchor_id]the anchor\_a\e
@posix >palvane: choose 1: sends GET OnYes (a, b)
@windows >palvane: choose 1: GET OnYes (a, b) を送ります
OnYes(a, b)
@posix >palvane: choose 1: the last talk offers no choice or anchor
@windows >palvane: choose 1: 直前のトークには選択肢もアンカーもありません
>\0\s[0]Pick one.\n\q[Yes,OnYes,a,b]\n\q[No,no_id,x]\n\q[Quiet,quiet_id]\n\q[Run,"script:\1\s[10]ran"]\n\_a[anchor_id]the anchor\_a\e
@posix >palvane: choose 0: the last talk offers choices 1 to 5
@windows >palvane: choose 0: 直前のトークの選択肢は 1 から 5 までです
@posix >palvane: choose 6: the last talk offers choices 1 to 5
@windows >palvane: choose 6: 直前のトークの選択肢は 1 から 5 までです
@posix >palvane: usage: choose N (a number the view shows)
@windows >palvane: 使い方: choose (表示された番号)
@posix >palvane: usage: choose N (a number the view shows)
@windows >palvane: 使い方: choose (表示された番号)
@posix >palvane: choose 2: sends GET OnChoiceSelectEx (No, no_id, x)
@windows >palvane: choose 2: GET OnChoiceSelectEx (No, no_id, x) を送ります
OnChoiceSelectEx(No, no_id, x)
>\0\s[0]Pick one.\n\q[Yes,OnYes,a,b]\n\q[No,no_id,x]\n\q[Quiet,quiet_id]\n\q[Run,"script:\1\s[10]ran"]\n\_a[anchor_id]the anchor\_a\e
@posix >palvane: choose 3: sends GET OnChoiceSelectEx (Quiet, quiet_id)
@windows >palvane: choose 3: GET OnChoiceSelectEx (Quiet, quiet_id) を送ります
204 No Content
@posix palvane: choose 3: sends GET OnChoiceSelect (quiet_id)
@windows palvane: choose 3: GET OnChoiceSelect (quiet_id) を送ります
OnChoiceSelect(quiet_id)
@posix >palvane: view on: each talk is shown here as the balloons would show it
@windows >palvane: view on: トークをバルーンに出るとおりにここに表示します
>\0\s[0]Pick one.\n\q[Yes,OnYes,a,b]\n\q[No,no_id,x]\n\q[Quiet,quiet_id]\n\q[Run,"script:\1\s[10]ran"]\n\_a[anchor_id]the anchor\_a\e
\0:
  [s0] Pick one.
  [1] Yes -> OnYes (a, b)
  [2] No -> no_id (x)
  [3] Quiet -> quiet_id
  [4] Run -> script:\1\s[10]ran
  [5] the anchor -> anchor_id
@posix >palvane: choose 4: shows script:\1\s[10]ran
@windows >palvane: choose 4: script:\1\s[10]ran を表示します
\1\s[10]ran
\1:
  [s10] ran
>\0\s[0]Pick one.\n\q[Yes,OnYes,a,b]\n\q[No,no_id,x]\n\q[Quiet,quiet_id]\n\q[Run,"script:\1\s[10]ran"]\n\_a[anchor_id]the anchor\_a\e
\0:
  [s0] Pick one.
  [1] Yes -> OnYes (a, b)
  [2] No -> no_id (x)
  [3] Quiet -> quiet_id
  [4] Run -> script:\1\s[10]ran
  [5] the anchor -> anchor_id
@posix >palvane: choose 5: sends GET OnAnchorSelectEx (the anchor, anchor_id)
@windows >palvane: choose 5: GET OnAnchorSelectEx (the anchor, anchor_id) を送ります
204 No Content
@posix palvane: choose 5: sends GET OnAnchorSelect (anchor_id)
@windows palvane: choose 5: GET OnAnchorSelect (anchor_id) を送ります
OnAnchorSelect(anchor_id)
  OnAnchorSelect(anchor_id)
>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

* SHIORIを破棄しました *
