# a session whose module hangs, checked with a short time limit (2 s, less than the slow-call note's): it fails naming the call, and the diff shows what it printed up to the call
@args --check --timeout 2 a.txt
@module slow shiori.dll
@status 1
@env SLOW_PIDS={work}/pids
@posix @gone pids
@include parts/stuck_spawn_session.txt
@stderr
@posix palvane: a.txt: timed out after 2 s in the module's request export (request ID "spawn")
@windows palvane: a.txt: モジュールの request 関数（ID "spawn" のリクエスト）の実行中に 2 秒で時間切れになりました
@end
@input
@output
@include parts/stuck_spawn_diff.txt
0 passed, 1 failed
