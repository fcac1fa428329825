# --junit writes a JUnit XML report: one test case per session file, the diff as the failure text
@args --check --junit report.xml a.txt b.txt
@module keeper shiori.dll
@status 1
@mask \(\d+\x20ms\) (N ms)
@mask time="[0-9.]+" time="T"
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
runs before: 5 & more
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
@after report.xml utf8
<?xml version="1.0" encoding="UTF-8"?>
<testsuites tests="2" failures="1" time="T">
  <testsuite name="palvane" tests="2" failures="1" time="T">
    <testcase classname="palvane" name="a.txt" time="T"/>
    <testcase classname="palvane" name="b.txt" time="T">
@posix       <failure message="line 6 differs: -runs before: 5 &amp; more">--- expected
@windows       <failure message="6 行目が違います: -runs before: 5 &amp; more">--- expected
+++ actual
@@ -3,7 +3,7 @@
 * SHIORIを読み込みました *
 * helpと入力すると説明が表示されます *
 &gt;get OnRuns
-runs before: 5 &amp; more
+runs before: 0
 &gt;exit
 　　　 ∧＿∧
 　　　（　´∀｀ ）
</failure>
    </testcase>
  </testsuite>
</testsuites>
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
-runs before: 5 & more
+runs before: 0
 >exit
 　　　 ∧＿∧
 　　　（　´∀｀ ）
1 passed, 1 failed
