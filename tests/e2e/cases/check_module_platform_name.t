# a session recorded with libkeeper.so (a Linux build's name) checks with the module that descript.txt names, yaya.dll, as a Windows build loads it
@args --check s.txt
@module keeper yaya.dll
@mask \(\d+\x20ms\) (N ms)
@file descript.txt
shiori,yaya.dll
@end
@file s.txt
* palvane ver 1.0 *
shiori: libkeeper.so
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
ok s.txt (N ms)
1 passed, 0 failed
