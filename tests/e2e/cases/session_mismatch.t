# a session that no longer matches: FAIL, a unified diff of expected and actual with line numbers, status 1; a regular expression that cannot be used is named on stderr
@example
@args --check s.txt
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
OnTalk: bye
>notify OnBoot
204 No Content
[ (re)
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
@posix palvane: s.txt, line 13: not a regular expression palvane can use: it matches only itself
@windows palvane: s.txt の 13 行目: 使えない正規表現です。その行そのものとだけ一致します
@end
@input
@output
FAIL s.txt
--- expected
+++ actual
@@ -7,10 +7,9 @@
 * SHIORIを読み込みました *
 * helpと入力すると説明が表示されます *
 >get OnTalk hello
-OnTalk: bye
+OnTalk: hello
 >notify OnBoot
 204 No Content
-[ (re)
 >exit
 　　　 ∧＿∧
 　　　（　´∀｀ ）
0 passed, 1 failed
