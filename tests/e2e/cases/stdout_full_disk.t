# standard output into a file on a full disk (a file size limit, as ulimit -f sets with SIGXFSZ as the shell leaves it): the write that fails is told, the module is unloaded, and the status is 1, as when the reader goes away
@only posix
@start stdout-file
@module table shiori.dll
@limit-file-size 75
@status 1
@stderr
palvane: standard output cannot be written any more: the module was unloaded and palvane ended
@end
@after stdout.txt utf8
* palvane ver 1.0 *
shiori: shiori.dll
version: 1.0.0
craftman: No Content
@end
@input
get version
get version
get version
get version
@output
