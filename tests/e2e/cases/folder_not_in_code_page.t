# a current folder whose name the ANSI code page cannot write: the path palvane can build names no file, and stderr says why
@only windows
@cwd 한국어
@module table shiori.dll
@stderr
@windows palvane: {work}\???\shiori.dll を読み込めません: カレントフォルダの名前に ANSI コードページで書けない文字があります。そうした文字のない名前のフォルダに移してください
@end
@input
exit
@output
* palvane ver 1.0 *
* SHIORI(shiori.dll)の読み込みに失敗しました。
* helpと入力すると説明が表示されます *
>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

