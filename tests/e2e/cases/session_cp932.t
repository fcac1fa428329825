# a session recorded in code page 932 with CR LF line ends (as the Windows build recorded them) checks on POSIX, read as CP932 since it is no UTF-8
@only posix
@example
@args --check s.txt
@mask \(\d+\x20ms\) (N ms)
@file-cp932 s.txt
* palvane ver 1.0 *
shiori: sample.dll
version: 1.0.0
ownerghostname: サンプル
craftman: palvane sample
craftmanw: パルヴァン
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>get OnTalk "a b" c
OnTalk: a b, c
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
