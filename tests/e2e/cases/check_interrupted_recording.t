# recordings ended by Ctrl+C (or a closed window) check as recorded, and so do those ended by the end of input or by exit
@args --check tests
@module recorder shiori.dll
@mask \(\d+\x20ms\) (N ms)
@file tests/ctrl_c.txt
* palvane ver 1.0 *
shiori: shiori.dll
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>get OnTest x
x
>
@end
@file tests/end_of_input.txt
* palvane ver 1.0 *
shiori: shiori.dll
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>get OnTest x
x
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
@file tests/exit.txt
* palvane ver 1.0 *
shiori: shiori.dll
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>get OnTest x
x
>exit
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
@posix ok tests/ctrl_c.txt (N ms)
@posix ok tests/end_of_input.txt (N ms)
@posix ok tests/exit.txt (N ms)
@windows ok tests\ctrl_c.txt (N ms)
@windows ok tests\end_of_input.txt (N ms)
@windows ok tests\exit.txt (N ms)
3 passed, 0 failed
