# in a Japanese locale an unknown option is told, with the usage, in Japanese alone; status 2
@only posix
@env LANG=ja_JP.UTF-8
@args --bogus table.dll
@module table table.dll
@status 2
@stderr
palvane: 不明なオプションです: --bogus

@include parts/usage_japanese.txt
@end
@input
exit
@output
