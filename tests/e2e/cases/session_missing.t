# a session file that cannot be read is a usage error: a message on stderr, status 2, and no file is checked
@example
@args --check s.txt missing.txt
@status 2
@file s.txt
>exit
@end
@stderr
@posix palvane: cannot read missing.txt
@windows palvane: missing.txt を読めません
@end
@input
@output
