# out of memory in an exchange (a 256 MiB Value with no room left to decode it): the answer is err, stderr says why, and the prompt goes on
@only posix
@module huge shiori.dll
@limit-memory 600
# on a busy machine the 256 MiB answer may take longer than the slow-call note's 2 s: not this case's point
@mask palvane:\x20the\x20module's\x20request\x20export\x20\(request\x20ID\x20"big"\)\x20has\x20not\x20returned\x20after\x202\x20seconds\n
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
