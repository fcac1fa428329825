# an unknown option: a message and the usage on stderr, nothing on stdout, status 2; the module is not loaded
@args --bogus table.dll
@module table table.dll
@status 2
@stderr
@posix palvane: unknown option: --bogus
@windows palvane: 不明なオプションです: --bogus

@include parts/usage.txt
@end
@input
exit
@output
