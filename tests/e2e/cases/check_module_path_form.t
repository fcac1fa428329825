# a session recorded with the module named libkeeper.so checks with ./libkeeper.so: the start-up load's "shiori:" line, and the same line that reload prints, stand for the module as this check names it; a module loaded by name in the session is typed, and compares as it is
@args --check s.txt ./libkeeper.so
@module keeper libkeeper.so
@module keeper other.dll
@mask \(\d+\x20ms\) (N ms)
@file s.txt
* palvane ver 1.0 *
shiori: libkeeper.so
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>get OnRuns
runs before: 0
>reload
* SHIORIを破棄しました *
shiori: libkeeper.so
* SHIORIを読み込みました *
>get OnRuns
runs before: 1
>load other.dll
* SHIORIを破棄しました *
shiori: other.dll
* SHIORIを読み込みました *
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
ok s.txt (N ms)
1 passed, 0 failed
