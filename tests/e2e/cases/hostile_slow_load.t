# a module whose load takes 3 s: the probes and the prompt come once it returns, and the module answers
@module slow_load shiori.dll
@stderr
@posix palvane: the module's load export has not returned after 2 seconds
@windows palvane: モジュールの load 関数が 2 秒たっても戻りません
@end
@input
get hello
unload
exit
@output
* palvane ver 1.0 *
shiori: shiori.dll
version: 1.0.0
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>hello
>* SHIORIを破棄しました *
>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

