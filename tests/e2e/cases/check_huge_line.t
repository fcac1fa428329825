# a session file holding a line of 100 MiB is refused with a message naming it and status 2, in memory of the order of the file's size, without a crash
@args --check --junit r.xml s.txt
@module keeper shiori.dll
@posix @limit-memory 700
@status 2
@file s.txt
* palvane ver 1.0 *
shiori: shiori.dll
@end
@big-file-line s.txt 100
@stderr
@posix palvane: s.txt holds a line too long to read, so it is no session to check
@windows palvane: s.txt には読めないほど長い行があるため、確かめるセッションとして扱いません
@posix palvane: cannot read s.txt
@windows palvane: s.txt を読めません
@end
@input
@output
