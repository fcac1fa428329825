# a mistyped line is quoted in the hint with its control characters escaped: an escape sequence cannot erase the screen, and a typed Ctrl+D shows
@module table shiori.dll
@stderr
@posix palvane: unknown command "xx\x1B[2A\x1B[2Kgotcha"; help lists the commands
@windows palvane: "xx\x1B[2A\x1B[2Kgotcha" というコマンドはありません。help でコマンドの一覧を表示します
@posix palvane: unknown command "\x04"; help lists the commands
@windows palvane: "\x04" というコマンドはありません。help でコマンドの一覧を表示します
@end
@input
xx[2A[2Kgotcha

@output
* palvane ver 1.0 *
shiori: shiori.dll
version: 1.0.0
craftman: No Content
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>>>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

* SHIORIを破棄しました *
