# descript.txt names the module; it names UTF-8 too, and the module left requests in Shift_JIS, so stderr says how to start in UTF-8
@module table table.dll
@file descript.txt
charset,UTF-8
shiori,table.dll
@end
@stderr
@posix palvane: descript.txt says charset,UTF-8, yet requests start in Shift_JIS: to start in UTF-8, start palvane with --charset UTF-8, or type charset UTF-8
@windows palvane: descript.txt は charset,UTF-8 ですが、リクエストは Shift_JIS で始まります。UTF-8 で始めるには --charset UTF-8 をつけて起動するか、charset UTF-8 と入力してください
@end
@input
exit
@output
* palvane ver 1.0 *
shiori: table.dll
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
