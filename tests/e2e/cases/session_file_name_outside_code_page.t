# a session file whose name the ANSI code page cannot write at all (Korean on a Japanese system) is replayed as well
@args --replay 한국어.txt
@module table shiori.dll
@file 한국어.txt
>get hello
204 No Content
>
@end
@input
@output
* palvane ver 1.0 *
shiori: shiori.dll
version: 1.0.0
craftman: No Content
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>get hello
204 No Content
>
　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

* SHIORIを破棄しました *
