# Ctrl+C while a session runs: its palvane is ended, what finished is reported (the rest as not run), no scratch folder stays, and the status says how it ended
@args --check --junit r.xml a.txt b.txt
@module slow shiori.dll
@signal INT ok a.txt
@posix @status 130
@windows @status 130
@posix @env TMPDIR={work}/tmp
@posix @empty tmp
@mask \(\d+\x20ms\) (N ms)
@mask time="[0-9.]+" time="T"
@file a.txt
* palvane ver 1.0 *
shiori: shiori.dll
version: version
ownerghostname: ownerghostname
craftman: craftman
craftmanw: craftmanw
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>get OnA
OnA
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
version: version
ownerghostname: ownerghostname
craftman: craftman
craftmanw: craftmanw
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>get stuck
slept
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
@posix palvane: interrupted: 1 session(s) not run
@windows palvane: 中断しました。1 件のセッションは実行していません
@end
@after r.xml utf8
<?xml version="1.0" encoding="UTF-8"?>
<testsuites tests="2" failures="0" skipped="1" time="T">
  <testsuite name="palvane" tests="2" failures="0" skipped="1" time="T">
    <testcase classname="palvane" name="a.txt" time="T"/>
    <testcase classname="palvane" name="b.txt" time="T">
      <skipped message="not run"/>
    </testcase>
  </testsuite>
</testsuites>
@end
@input
@output
ok a.txt (N ms)
