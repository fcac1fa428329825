# --check --update . in a ghost's folder: every .txt file runs, but descript.txt, a dictionary and the example's start-up script are no sessions, so they fail and stay as they were; the module is no session file at all; the sessions below pass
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
@posix palvane: ./boot.txt is not a session that palvane recorded, so --update leaves it as it is
@windows palvane: .\boot.txt は palvane が記録したセッションではないため、--update で書き換えません
@posix palvane: ./descript.txt is not a session that palvane recorded, so --update leaves it as it is
@posix palvane: ./dic_talk.txt is not a session that palvane recorded, so --update leaves it as it is
@windows palvane: .\descript.txt は palvane が記録したセッションではないため、--update で書き換えません
@windows palvane: .\dic_talk.txt は palvane が記録したセッションではないため、--update で書き換えません
@end
@input
@output
@posix FAIL ./boot.txt
@windows FAIL .\boot.txt
--- expected
+++ actual
@@ -1,26 +1,18 @@
-# A ghost's start-up as a baseware sends it, after load and the four
-# identity GETs that palvane sends itself: type "source boot.txt" here.
-# Each line runs as if typed; edit the References to your ghost's.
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
 
-# The baseware's version, name and detailed version.
-notify basewareversion 1.0.0 palvane 1.0.0.0
-# The extensions the baseware supports, one per Reference.
-notify capability request.securitylevel response.marker
-# The name of the ghost that is starting.
-notify ownerghostname "palvane sample"
-# The main characters' names of the installed ghosts.
-notify installedsakuraname サンプル
-# Their partners' names.
-notify installedkeroname パートナー
-# The installed ghosts' names.
-notify installedghostname "palvane sample"
-# The shells this ghost has.
-notify installedshellname master
-# The installed balloons.
-notify installedballoonname default
-# The ghost's name, sakura and kero names, shell name and path, balloon name and path.
-notify OnNotifySelfInfo "palvane sample" サンプル パートナー master ghost/sample/shell/master/ default balloon/default/
-# Everything known: the ghost may set itself up now.
-notify OnInitialize
-# The first talk; Reference0 is the shell's name.
-get OnBoot master
+* SHIORIを破棄しました *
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
2 passed, 3 failed
