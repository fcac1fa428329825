# --log on a full disk (a file size limit): the first write that fails is told, with its cause, the log stops there and the run goes on as without it, ending with status 2
@only posix
@args --log calls.log
@module table shiori.dll
@limit-file-size 300
@status 2
@stderr
palvane: cannot write the call log calls.log: File too large; it stops here
@end
@input
get version
exit
@output
* palvane ver 1.0 *
shiori: shiori.dll
version: 1.0.0
craftman: No Content
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>1.0.0
>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

* SHIORIを破棄しました *
