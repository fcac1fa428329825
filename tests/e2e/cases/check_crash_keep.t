# a module that crashes in a checked session: the crash line and how its palvane ended go to stderr and into the JUnit case, with the first differing line as the failure's message; --keep keeps the failed session's folder and says where
@posix @args --check --keep --junit r.xml s.txt
@windows @args --check --junit r.xml s.txt
@module trouble shiori.dll
@status 1
@posix @env ASAN_OPTIONS=handle_segv=0
@posix @env TMPDIR={work}/tmp
@mask at\x200x[0-9A-F]+ at ADDRESS
@mask \+0x[0-9A-F]+ +OFFSET
@mask palvane-\d+ palvane-N
@mask time="[0-9.]+" time="T"
@file tmp/.made
@end
@file s.txt
* palvane ver 1.0 *
shiori: shiori.dll
version: 1.0.0
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>get crash
1.0.0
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
@posix palvane: the module crashed in its request export (request ID "crash"): SIGSEGV (invalid memory access) in shiori.dll+OFFSET (request+OFFSET)
@posix palvane: s.txt: palvane was ended by signal 11
@posix palvane: s.txt: its folder is kept in {work}/tmp/palvane-N
@windows palvane: モジュールが request 関数（ID "crash" のリクエスト）の実行中に異常終了しました: exception 0xC0000005 at ADDRESS in shiori.dll+OFFSET (request+OFFSET)
@windows palvane: s.txt: palvane が異常終了しました（例外コード 0xC0000005）
@end
@after r.xml utf8
<?xml version="1.0" encoding="UTF-8"?>
<testsuites tests="1" failures="1" time="T">
  <testsuite name="palvane" tests="1" failures="1" time="T">
    <testcase classname="palvane" name="s.txt" time="T">
@posix       <failure message="line 7 differs: -1.0.0">--- expected
@windows       <failure message="7 行目が違います: -1.0.0">--- expected
+++ actual
@@ -4,14 +4,3 @@
 * SHIORIを読み込みました *
 * helpと入力すると説明が表示されます *
 &gt;get crash
-1.0.0
-&gt;exit
-　　　 ∧＿∧
-　　　（　´∀｀ ）
-　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
-　 　) ) ）　ＢＹＥ！
-　 （＿_)＿)　ﾉｼ ﾉｼ
-～～～～～～～～～～～～～～～
-さようなら…ＳＥＥ ＹＯＵ！ﾉｼ
-
-* SHIORIを破棄しました *
</failure>
@posix       <system-err>palvane: the module crashed in its request export (request ID &quot;crash&quot;): SIGSEGV (invalid memory access) in shiori.dll+OFFSET (request+OFFSET)
@posix palvane: s.txt: palvane was ended by signal 11
@windows       <system-err>palvane: モジュールが request 関数（ID &quot;crash&quot; のリクエスト）の実行中に異常終了しました: exception 0xC0000005 at ADDRESS in shiori.dll+OFFSET (request+OFFSET)
@windows palvane: s.txt: palvane が異常終了しました（例外コード 0xC0000005）
</system-err>
    </testcase>
  </testsuite>
</testsuites>
@end
@input
@output
FAIL s.txt
--- expected
+++ actual
@@ -4,14 +4,3 @@
 * SHIORIを読み込みました *
 * helpと入力すると説明が表示されます *
 >get crash
-1.0.0
->exit
-　　　 ∧＿∧
-　　　（　´∀｀ ）
-　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
-　 　) ) ）　ＢＹＥ！
-　 （＿_)＿)　ﾉｼ ﾉｼ
-～～～～～～～～～～～～～～～
-さようなら…ＳＥＥ ＹＯＵ！ﾉｼ
-
-* SHIORIを破棄しました *
0 passed, 1 failed
