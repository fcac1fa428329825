# --update without --check is a usage error: a message on stderr, status 2, nothing loaded
@args --update s.txt
@module keeper shiori.dll
@status 2
@stderr
@posix palvane: --update, --in-place and --junit go with --check
@windows palvane: --update・--in-place・--junit は --check と一緒に使います
@end
@input
@output
