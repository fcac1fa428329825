# standard input and output left non-blocking by another program: a read that finds nothing yet waits instead of ending the run
@only posix
@start nonblocking
@module recorder shiori.dll
@when 表示されます *\n> :: type get OnEcho hello
@when hello\n> :: type exit
@when hello\n> :: close-stdin
@stderr
@include parts/identity_unanswered.txt
@end
@input
@output
* palvane ver 1.0 *
shiori: shiori.dll
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>hello
>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

* SHIORIを破棄しました *
