# an empty first argument is an empty module name, whatever descript.txt says
@args ""
@module table table.dll
@file descript.txt
shiori,table.dll
@end
@stderr
@posix palvane: cannot load {work}/: the file cannot be read (Is a directory)
@windows palvane: {work}\ を読み込めません: ファイルを読めません（Windows error 5）
@end
@input
exit
@output
* palvane ver 1.0 *
* SHIORI()の読み込みに失敗しました。
* helpと入力すると説明が表示されます *
>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

