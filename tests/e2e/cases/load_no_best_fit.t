# a module name is never changed into a look-alike that names another file: café.shiori, given on the command line (or typed: the same conversion), is not the cafe.shiori beside it
@module table cafe.shiori
@args café.shiori
@stderr
@posix palvane: cannot load {work}/café.shiori: no such file
@windows palvane: {work}\caf-.shiori を読み込めません: ファイルがありません
@end
@input
@output
* palvane ver 1.0 *
@posix * SHIORI(café.shiori)の読み込みに失敗しました。
@windows * SHIORI(caf-.shiori)の読み込みに失敗しました。
* helpと入力すると説明が表示されます *
>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

