# in a Japanese locale the explanations on stderr are in Japanese on POSIX too
@only posix
@env LANG=ja_JP.UTF-8
@stderr
@posix palvane: {work}/shiori.dll を読み込めません: ファイルがありません。このシステムでは、そのために作った .so ファイルを指定してください（例: shiori.so）
@posix palvane: "gett" というコマンドはありません。"get" のことですか？
@posix palvane: 使い方: load (SHIORIファイル名)
@end
@input
gett version
load
exit
@output
* palvane ver 1.0 *
* SHIORI(shiori.dll)の読み込みに失敗しました。
* helpと入力すると説明が表示されます *
>>>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

