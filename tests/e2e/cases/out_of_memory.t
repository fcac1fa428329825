# out of memory in an exchange (a 256 MiB Value with no room left to decode it): the answer is err, stderr says why, and the prompt goes on
@only posix
@module huge shiori.dll
@limit-memory 600
@stderr
palvane: big: not enough memory for the request or its answer, so the answer is err
@end
@input
get big
get hello
exit
@output
* palvane ver 1.0 *
shiori: shiori.dll
version: 1.0.0
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>err
>hello
>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

* SHIORIを破棄しました *
