# a request that takes 3 s: after 2 s stderr says which call is waiting; the answer comes as ever
@module trouble shiori.dll
@stderr
@posix palvane: the module's request export (request ID "sleep") has not returned after 2 seconds
@windows palvane: モジュールの request 関数（ID "sleep" のリクエスト）が 2 秒たっても戻りません
@end
@input
get sleep
exit
@output
* palvane ver 1.0 *
shiori: shiori.dll
version: 1.0.0
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>awake
>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

* SHIORIを破棄しました *
