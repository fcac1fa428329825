# --in-place runs each session in the current folder itself: the state the first one saved changes the second one's answer
@args --check --in-place a.txt b.txt
@module keeper shiori.dll
@status 1
@log-has keeper.txt 72756e732032
@mask \(\d+\x20ms\) (N ms)
@file a.txt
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
@file b.txt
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
@stderr
@posix palvane: b.txt: its palvane wrote on standard error:
@windows palvane: b.txt: その palvane が標準エラーに書いた内容:
@include parts/identity_unanswered.txt
@end
@input
@output
ok a.txt (N ms)
FAIL b.txt
--- expected
+++ actual
@@ -3,7 +3,7 @@
 * SHIORIを読み込みました *
 * helpと入力すると説明が表示されます *
 >get OnRuns
-runs before: 0
+runs before: 1
 >exit
 　　　 ∧＿∧
 　　　（　´∀｀ ）
1 passed, 1 failed
