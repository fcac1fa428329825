# SIGHUP, as a closed terminal or session sends it, to a check running two sessions at once: the one still running is ended with what its module started, what finished is reported, the JUnit file is written, no scratch folder stays, and the status is 128 + the signal
@only posix
@args --check -j 2 --junit r.xml a.txt b.txt
@module slow shiori.dll
@signal HUP ok a.txt
@status 129
@env SLOW_PIDS={work}/pids
@env TMPDIR={work}/tmp
@gone pids
@empty tmp
@mask \(\d+\x20ms\) (N ms)
@mask time="[0-9.]+" time="T"
@file a.txt
* palvane ver 1.0 *
busy
shiori: shiori.dll
version: version
ownerghostname: ownerghostname
craftman: craftman
craftmanw: craftmanw
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>get slow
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
@file b.txt
* palvane ver 1.0 *
shiori: shiori.dll
version: version
ownerghostname: ownerghostname
craftman: craftman
craftmanw: craftmanw
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>get spawn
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
palvane: interrupted: 1 session(s) not run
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
