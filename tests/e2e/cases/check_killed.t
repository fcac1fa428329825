# a check killed outright (SIGKILL, which it cannot take) while a session runs: the session's palvane ends with it, with what its module started, as the check would have ended them
@only posix
@args --check -j 2 a.txt b.txt
@module slow shiori.dll
@signal KILL ok a.txt
@status -9
@env SLOW_PIDS={work}/pids
@gone pids
@mask \(\d+\x20ms\) (N ms)
@include parts/slow_sessions.txt
@input
@output
ok a.txt (N ms)
