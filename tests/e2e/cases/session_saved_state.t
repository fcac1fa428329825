# two sessions of a module that saves its state at unload pass one after the other, each in its own copy of the folder; the folder itself gets nothing; a folder stands for its files in name order
@args --check tests
@module keeper shiori.dll
@log-lacks keeper.txt 72756e73
@mask \(\d+\x20ms\) (N ms)
@file tests/a.txt
* palvane ver 1.0 *
shiori: shiori.dll
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>get OnRuns
runs before: 0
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
@file tests/b.txt
* palvane ver 1.0 *
shiori: shiori.dll
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>get OnRuns
runs before: 0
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
@posix ok tests/a.txt (N ms)
@posix ok tests/b.txt (N ms)
@windows ok tests\a.txt (N ms)
@windows ok tests\b.txt (N ms)
2 passed, 0 failed
