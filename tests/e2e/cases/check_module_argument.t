# --check takes the module argument as an interactive run does, before or after the options: the argument that names a library is the module, whatever descript.txt says
@args libkeeper.so --check s.txt
@module keeper libkeeper.so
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
