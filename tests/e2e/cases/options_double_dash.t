# "--" ends the options: a module name that begins with "-" loads as any other
@args -- -table.dll
@module table -table.dll
@input
exit
@output
* palvane ver 1.0 *
shiori: -table.dll
version: 1.0.0
craftman: No Content
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

* SHIORIを破棄しました *
