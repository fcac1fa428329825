# a session whose module hangs fails once its time is up, naming the call; its palvane and what the module started are ended, and the next session runs
@args --check --timeout 5 a.txt b.txt
@module slow shiori.dll
@status 1
@env SLOW_PIDS={work}/pids
@posix @gone pids
@mask \(\d+\x20ms\) (N ms)
@include parts/stuck_spawn_session.txt
@file b.txt
* palvane ver 1.0 *
shiori: shiori.dll
version: version
ownerghostname: ownerghostname
craftman: craftman
craftmanw: craftmanw
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>get OnB
OnB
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
@posix palvane: a.txt: its palvane wrote on standard error:
@windows palvane: a.txt: その palvane が標準エラーに書いた内容:
@posix palvane: the module's request export (request ID "spawn") has not returned after 2 seconds
@windows palvane: モジュールの request 関数（ID "spawn" のリクエスト）が 2 秒たっても戻りません
@posix palvane: a.txt: timed out after 5 s in the module's request export (request ID "spawn")
@windows palvane: a.txt: モジュールの request 関数（ID "spawn" のリクエスト）の実行中に 5 秒で時間切れになりました
@end
@input
@output
@include parts/stuck_spawn_diff.txt
ok b.txt (N ms)
1 passed, 1 failed
