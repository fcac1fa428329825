# a typed line no command takes is still ignored, and stderr says why: the nearest command for a slip, the usage of a command word alone, a line that begins with a space, a tab or a full-width space between words; trace on and off are confirmed; empty lines and lines of spaces stay silent
@module table shiori.dll
@stderr
@posix palvane: unknown command "Get"; did you mean "get"?
@windows palvane: "Get" というコマンドはありません。"get" のことですか？
@posix palvane: unknown command "gett"; did you mean "get"?
@windows palvane: "gett" というコマンドはありません。"get" のことですか？
@posix palvane: unknown command "relod"; did you mean "reload"?
@windows palvane: "relod" というコマンドはありません。"reload" のことですか？
@posix palvane: usage: get ID [REFERENCE0] [REFERENCE1] ...
@windows palvane: 使い方: get (イベントID) (Reference0) (Reference1) ...
@posix palvane: usage: load FILE
@windows palvane: 使い方: load (SHIORIファイル名)
@posix palvane: usage: notify ID [REFERENCE0] [REFERENCE1] ...
@windows palvane: 使い方: notify (イベントID) (Reference0) (Reference1) ...
@posix palvane: the line begins with a space, so it is ignored; a command starts the line
@windows palvane: 行頭に空白があるため無視しました。コマンドは行頭から書きます
@posix palvane: unknown command "get\x09version"; only a half-width space separates words (not a tab or a full-width space)
@windows palvane: "get\x09version" というコマンドはありません。区切りになるのは半角スペースだけです（タブや全角スペースは区切りになりません）
@posix palvane: unknown command "get　version"; only a half-width space separates words (not a tab or a full-width space)
@windows palvane: "get　version" というコマンドはありません。区切りになるのは半角スペースだけです（タブや全角スペースは区切りになりません）
@posix palvane: unknown command "hello"; did you mean "help"?
@windows palvane: "hello" というコマンドはありません。"help" のことですか？
@posix palvane: trace on: every exchange with the module is shown
@windows palvane: trace on: モジュールとのやり取りを表示します
@posix palvane: trace off
@windows palvane: trace off: 表示をやめます
@end
@input
Get version
gett version
relod
get
load
notify
 help
get	version
get　version
hello

   
trace on
trace off
exit
@output
* palvane ver 1.0 *
shiori: shiori.dll
version: 1.0.0
craftman: No Content
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>>>>>>>>>>>>>>>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

* SHIORIを破棄しました *
