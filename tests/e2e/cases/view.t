# --view, view on and view off: after each answer with a Value, its talk on stderr as the balloons would show it, the answer line before it as it was; the characters' names from descript.txt; both scopes and \p[n], surfaces, line breaks, waits dropped, click, clear, the ghost quitting, events, other tags, \\ and \%; nothing after \e; a Value with no tag as it is; broken script kept; a NOTIFY's and a sent request's Value viewed too; an answer without a Value or an empty one shows nothing; a bad word is told the usage
@module talker shiori.dll
@file descript.txt
charset,UTF-8
sakura.name,さくら
kero.name,うにゅう
shiori,shiori.dll
@end
@file req.txt
GET SHIORI/3.0
Charset: UTF-8
ID: say
Reference0: \u\s[11]sent whole
@end
@args --view
@start merged
@input
get OnBoot
get say \1\s[10]\1こんにちは、世界。表示テスト\n[half]\0ソフトウェア能力の予定です。\e見えない
get say \p[2]\s3two\w9\_w[500]\nthree\x\c\-\![raise,OnA,1,2]\![notify,OnB]\![embed,OnC,x]\b[2]\\\%
get say 1.0.0
get say abc\q[unclosed,OnX\nmore
get say abc\
get say ""
get version
notify say \0notified
send req.txt
view off
get OnBoot
view
view maybe
view on
get say \s[1]again
exit
@output
* palvane ver 1.0 *
shiori: shiori.dll
* SHIORIを読み込みました *
@include parts/identity_unanswered.txt
* helpと入力すると説明が表示されます *
>\0\s[0]こんにちは、世界。\w9\1\s[10]表示テストやな。\n[half]\0今日は何をする？\n\q[お話して,OnTalk]\n\q[なんでもない,cancel]\e
さくら:
  [s0] こんにちは、世界。
うにゅう:
  [s10] 表示テストやな。
さくら:
  今日は何をする？
  [1] お話して -> OnTalk
  [2] なんでもない -> cancel
>\1\s[10]\1こんにちは、世界。表示テスト\n[half]\0ソフトウェア能力の予定です。\e見えない
うにゅう:
  [s10] こんにちは、世界。表示テスト
さくら:
  ソフトウェア能力の予定です。
>\p[2]\s3two\w9\_w[500]\nthree\x\c\-\![raise,OnA,1,2]\![notify,OnB]\![embed,OnC,x]\b[2]\\\%
\p[2]:
  [s3] two
@posix   three [click]
@windows   three [クリック待ち]
さくら:
@posix   [cleared] [the ghost quits] [raises OnA (1, 2)] [notifies OnB] [embeds OnC (x)] {\b[2]} \%
@windows   [消去] [ゴーストが終了] [OnA (1, 2) を発生] [OnB を通知] [OnC (x) を埋め込み] {\b[2]} \%
>1.0.0
  1.0.0
>abc\q[unclosed,OnX\nmore
さくら:
@posix   abc {broken: \q[unclosed,OnX\nmore}
@windows   abc {壊れたタグ: \q[unclosed,OnX\nmore}
>abc\
さくら:
@posix   abc {broken: \}
@windows   abc {壊れたタグ: \}
>
>204 No Content
>\0notified
さくら:
  notified
>\u\s[11]sent whole
うにゅう:
  [s11] sent whole
@posix >palvane: view off
@windows >palvane: view off: 表示をやめます
>\0\s[0]こんにちは、世界。\w9\1\s[10]表示テストやな。\n[half]\0今日は何をする？\n\q[お話して,OnTalk]\n\q[なんでもない,cancel]\e
@posix >palvane: usage: view on|off
@windows >palvane: 使い方: view on|off
@posix >palvane: usage: view on|off
@windows >palvane: 使い方: view on|off
@posix >palvane: view on: each talk is shown here as the balloons would show it
@windows >palvane: view on: トークをバルーンに出るとおりにここに表示します
>\s[1]again
さくら:
  [s1] again
>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

* SHIORIを破棄しました *
