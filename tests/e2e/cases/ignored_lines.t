# lines that match no command print nothing and prompt again; exit with words after it ends the run
@stderr
@posix palvane: cannot load {work}/shiori.dll: no such file; on this system give the module built for it, a .so file (such as shiori.so)
@windows palvane: {work}\shiori.dll を読み込めません: ファイルがありません
@posix palvane: the line begins with a space, so it is ignored; a command starts the line
@windows palvane: 行頭に空白があるため無視しました。コマンドは行頭から書きます
@posix palvane: unknown command "EXIT"; did you mean "exit"?
@windows palvane: "EXIT" というコマンドはありません。"exit" のことですか？
@posix palvane: unknown command "Help"; did you mean "help"?
@windows palvane: "Help" というコマンドはありません。"help" のことですか？
@posix palvane: unknown command "load\x09shiori.dll"; only a half-width space separates words (not a tab or a full-width space)
@windows palvane: "load\x09shiori.dll" というコマンドはありません。区切りになるのは半角スペースだけです（タブや全角スペースは区切りになりません）
@posix palvane: usage: load FILE
@windows palvane: 使い方: load (SHIORIファイル名)
@posix palvane: usage: get ID [REFERENCE0] [REFERENCE1] ...
@windows palvane: 使い方: get (イベントID) (Reference0) (Reference1) ...
@posix palvane: usage: notify ID [REFERENCE0] [REFERENCE1] ...
@windows palvane: 使い方: notify (イベントID) (Reference0) (Reference1) ...
@posix palvane: unknown command "テスト"; help lists the commands
@windows palvane: "テスト" というコマンドはありません。help でコマンドの一覧を表示します
@end
@input

  
 help
EXIT
Help
load	shiori.dll
load
get
notify
テスト
exit now
@output
* palvane ver 1.0 *
* SHIORI(shiori.dll)の読み込みに失敗しました。
* helpと入力すると説明が表示されます *
>>>>>>>>>>>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

