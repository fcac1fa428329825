# --update without --check is a usage error: a message on stderr, status 2, nothing loaded
@args --update s.txt
@module keeper shiori.dll
@status 2
@stderr
@posix palvane: --update and --junit go with --check, --in-place with --check or --record
@windows palvane: --update・--junit は --check と、--in-place は --check か --record と一緒に使います
@end
@input
@output
