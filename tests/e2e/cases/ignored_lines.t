# lines that match no command print nothing and prompt again; exit with words after it ends the run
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

