# --log to a file that cannot be opened for appending ends the run before the module loads, saying so, with status 2
@args --log missing/calls.log
@module table shiori.dll
@status 2
@stderr
@posix palvane: cannot write missing/calls.log
@windows palvane: missing/calls.log に書き込めません
@end
@input
@output
