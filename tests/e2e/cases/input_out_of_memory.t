# a typed line too big for the memory left is refused with a line on stderr, and the prompt goes on: nothing aborts
@only posix
@module table shiori.dll
@big-line 300
@limit-memory 400
@stderr
palvane: the line is too long to take (over 512 MiB, or more than the memory left), so it was ignored
@end
@input
get hello
@output
* palvane ver 1.0 *
shiori: shiori.dll
version: 1.0.0
craftman: No Content
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>>204 No Content
>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

* SHIORIを破棄しました *
