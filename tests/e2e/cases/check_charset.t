# --check hands --charset on to each session's palvane: a session recorded with it checks with it
@args --check --charset UTF-8 s.txt
@module mirror shiori.dll
@mask \(\d+\x20ms\) (N ms)
@file s.txt
* palvane ver 1.0 *
shiori: shiori.dll
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>get charset
UTF-8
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
