# a session recorded with the module named libkeeper.so checks with the module's full path; --update rewrites what differs and keeps the name as recorded
@posix @args --check --update s.txt {work}/libkeeper.so
@windows @args --check --update s.txt {work}\\libkeeper.so
@module keeper libkeeper.so
@status 1
@file s.txt
* palvane ver 1.0 *
shiori: libkeeper.so
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>get OnRuns
runs before: 5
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
@after s.txt utf8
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
@stderr
@posix palvane: s.txt: its palvane wrote on standard error:
@windows palvane: s.txt: その palvane が標準エラーに書いた内容:
@include parts/identity_unanswered.txt
@posix palvane: updated s.txt
@windows palvane: s.txt を更新しました
@end
@input
@output
FAIL s.txt
--- expected
+++ actual
@@ -3,7 +3,7 @@
 * SHIORIを読み込みました *
 * helpと入力すると説明が表示されます *
 >get OnRuns
-runs before: 5
+runs before: 0
 >exit
 　　　 ∧＿∧
 　　　（　´∀｀ ）
0 passed, 1 failed
