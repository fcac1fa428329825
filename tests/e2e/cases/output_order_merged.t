# standard output and standard error into one pipe (2>&1): every explanation comes after what was printed before it
@module keeper shiori.dll
@start merged
@input
bogus
get
exit
@output
* palvane ver 1.0 *
shiori: shiori.dll
* SHIORIを読み込みました *
@include parts/identity_unanswered.txt
* helpと入力すると説明が表示されます *
@posix >palvane: unknown command "bogus"; help lists the commands
@windows >palvane: "bogus" というコマンドはありません。help でコマンドの一覧を表示します
@posix >palvane: usage: get ID [REFERENCE0] [REFERENCE1] ...
@windows >palvane: 使い方: get (イベントID) (Reference0) (Reference1) ...
>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

* SHIORIを破棄しました *
