# --update of a session in ASCII alone with LF line ends keeps LF: the lines it gains end in LF too, with no CR anywhere
@example
@args --check --update s.txt
@status 1
@file s.txt
* palvane ver 1.0 *
shiori: sample.dll
>get OnTalk "a b" c
OnTalk: a b, c, d
>exit
@end
@log-has s.txt 2a2070616c76616e652076657220312e30202a0a7368696f72693a
@log-has s.txt 4f6e54616c6b3a206120622c20630a3e657869740a
@log-lacks s.txt 0d
@stderr
@posix palvane: updated s.txt
@windows palvane: s.txt を更新しました
@end
@input
@output
FAIL s.txt
--- expected
+++ actual
@@ -1,5 +1,20 @@
 * palvane ver 1.0 *
 shiori: sample.dll
+version: 1.0.0
+ownerghostname: サンプル
+craftman: palvane sample
+craftmanw: パルヴァン
+* SHIORIを読み込みました *
+* helpと入力すると説明が表示されます *
 >get OnTalk "a b" c
-OnTalk: a b, c, d
+OnTalk: a b, c
 >exit
+　　　 ∧＿∧
+　　　（　´∀｀ ）
+　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
+　 　) ) ）　ＢＹＥ！
+　 （＿_)＿)　ﾉｼ ﾉｼ
+～～～～～～～～～～～～～～～
+さようなら…ＳＥＥ ＹＯＵ！ﾉｼ
+
+* SHIORIを破棄しました *
0 passed, 1 failed
