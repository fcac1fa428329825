# --update rewrites a file that differs with what was printed, keeping the pattern lines that still match and dropping the one that does not; the file keeps its encoding and line ends
@example
@args --check --update s.txt
@status 1
@file s.txt
* palvane ver 1.0 *
shiori: sample.dll
version: 1.0.0
ownerghostname: サンプル
craftman: palvane sample
craftmanw: パルヴァン
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>get OnTalk hello
OnTalk: * (glob)
>get OnTalk "a b" c
OnTalk: a b, c, d
>get Version
Version: \d+ (re)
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
shiori: sample.dll
version: 1.0.0
ownerghostname: サンプル
craftman: palvane sample
craftmanw: パルヴァン
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>get OnTalk hello
OnTalk: * (glob)
>get OnTalk "a b" c
OnTalk: a b, c
>get Version
204 No Content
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
@posix palvane: updated s.txt
@windows palvane: s.txt を更新しました
@end
@input
@output
FAIL s.txt
--- expected
+++ actual
@@ -9,9 +9,9 @@
 >get OnTalk hello
 OnTalk: * (glob)
 >get OnTalk "a b" c
-OnTalk: a b, c, d
+OnTalk: a b, c
 >get Version
-Version: \d+ (re)
+204 No Content
 >exit
 　　　 ∧＿∧
 　　　（　´∀｀ ）
0 passed, 1 failed
