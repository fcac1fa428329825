# --check replays the session that --record wrote (trace lines, an answer starting with ">", a typed line starting with a blank, the end of input) and passes; the varying time is a regular expression, the answer a glob
@args --check s.txt
@module recorder shiori.dll
@mask \(\d+\x20ms\) (N ms)
@file s.txt
* palvane ver 1.0 *
shiori: shiori.dll
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>get OnTest ">answer"
>answer
> help
>trace on
>get OnTest x
> GET SHIORI/3.0
> Charset: UTF-8
> SecurityLevel: local
> ID: OnTest
> Reference0: x
> Sender: palvane
> 
< SHIORI/3.0 200 OK
< Charset: UTF-8
< Value: ? (glob)
< 
= \d+ us, 47 bytes (re)
x
>trace off
>
　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

* SHIORIを破棄しました *
@end
@input
@output
ok s.txt (N ms)
1 passed, 0 failed
