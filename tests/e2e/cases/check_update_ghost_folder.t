# --check --update . in a ghost's folder: every .txt file runs, but descript.txt and a dictionary are no sessions, so they fail and stay as they were; the module is no session file at all; the sessions below pass
@example
@args --check --update .
@status 1
@mask \(\d+\x20ms\) (N ms)
@file dic_talk.txt
＊OnBoot
：こんにちは
@end
@after dic_talk.txt utf8
＊OnBoot
：こんにちは
@end
@log-has descript.txt 636861727365742c5554462d380d0a6e616d652c70616c76616e652073616d706c650d0a7368696f72692c73616d706c652e646c6c0d0a
@stderr
@posix palvane: ./descript.txt is not a session that palvane recorded, so --update leaves it as it is
@posix palvane: ./dic_talk.txt is not a session that palvane recorded, so --update leaves it as it is
@windows palvane: .\descript.txt は palvane が記録したセッションではないため、--update で書き換えません
@windows palvane: .\dic_talk.txt は palvane が記録したセッションではないため、--update で書き換えません
@end
@input
@output
@posix FAIL ./descript.txt
@windows FAIL .\descript.txt
--- expected
+++ actual
@@ -1,3 +1,18 @@
-charset,UTF-8
-name,palvane sample
-shiori,sample.dll
+* palvane ver 1.0 *
+shiori: sample.dll
+version: 1.0.0
+ownerghostname: サンプル
+craftman: palvane sample
+craftmanw: パルヴァン
+* SHIORIを読み込みました *
+* helpと入力すると説明が表示されます *
+>
+　　　 ∧＿∧
+　　　（　´∀｀ ）
+　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
+　 　) ) ）　ＢＹＥ！
+　 （＿_)＿)　ﾉｼ ﾉｼ
+～～～～～～～～～～～～～～～
+さようなら…ＳＥＥ ＹＯＵ！ﾉｼ
+
+* SHIORIを破棄しました *
@posix FAIL ./dic_talk.txt
@windows FAIL .\dic_talk.txt
--- expected
+++ actual
@@ -1,2 +1,18 @@
-＊OnBoot
-：こんにちは
+* palvane ver 1.0 *
+shiori: sample.dll
+version: 1.0.0
+ownerghostname: サンプル
+craftman: palvane sample
+craftmanw: パルヴァン
+* SHIORIを読み込みました *
+* helpと入力すると説明が表示されます *
+>
+　　　 ∧＿∧
+　　　（　´∀｀ ）
+　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
+　 　) ) ）　ＢＹＥ！
+　 （＿_)＿)　ﾉｼ ﾉｼ
+～～～～～～～～～～～～～～～
+さようなら…ＳＥＥ ＹＯＵ！ﾉｼ
+
+* SHIORIを破棄しました *
@posix ok ./tests/greeting.txt (N ms)
@windows ok .\tests\greeting.txt (N ms)
@posix ok ./tests/identity.txt (N ms)
@windows ok .\tests\identity.txt (N ms)
2 passed, 2 failed
