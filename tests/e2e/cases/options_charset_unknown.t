# --charset with a name other than UTF-8 and Shift_JIS is a usage error: a message on stderr, status 2, nothing loaded
@args --charset EUC-JP
@module mirror shiori.dll
@status 2
@stderr
@posix palvane: --charset takes UTF-8 or Shift_JIS, not "EUC-JP"
@windows palvane: --charset には UTF-8 か Shift_JIS を指定してください（"EUC-JP" は使えません）
@end
@input
@output
