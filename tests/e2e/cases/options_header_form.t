# --header without a colon is a usage error: a message on stderr, status 2, nothing loaded
@args --header Status
@module recorder shiori.dll
@status 2
@stderr
@posix palvane: --header takes "NAME: VALUE"
@windows palvane: --header には "名前: 値" を指定してください
@end
@input
@output
