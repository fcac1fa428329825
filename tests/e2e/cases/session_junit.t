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
    <testcase classname="palvane" name="a.txt" time="T">
@posix       <system-err>palvane: the module's answers to the four identity questions (version, ownerghostname, craftman, craftmanw) all say nothing, so it may not have started properly (a YAYA ghost then runs without its dictionaries); its own log or error output may say why
@windows       <system-err>palvane: 4 つの識別の問い合わせ（version・ownerghostname・craftman・craftmanw）へのモジュールの応答がどれも空だったため、正しく起動できていないのかもしれません（YAYA のゴーストはこのとき辞書なしで動きます）。モジュール自身のログやエラー出力に理由があるかもしれません
</system-err>
    </testcase>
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
@posix       <system-err>palvane: the module's answers to the four identity questions (version, ownerghostname, craftman, craftmanw) all say nothing, so it may not have started properly (a YAYA ghost then runs without its dictionaries); its own log or error output may say why
@windows       <system-err>palvane: 4 つの識別の問い合わせ（version・ownerghostname・craftman・craftmanw）へのモジュールの応答がどれも空だったため、正しく起動できていないのかもしれません（YAYA のゴーストはこのとき辞書なしで動きます）。モジュール自身のログやエラー出力に理由があるかもしれません
</system-err>
    </testcase>
  </testsuite>
</testsuites>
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
-runs before: 5 & more
+runs before: 0
 >exit
 　　　 ∧＿∧
 　　　（　´∀｀ ）
1 passed, 1 failed
