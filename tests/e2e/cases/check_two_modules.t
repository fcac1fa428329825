# --check takes one module: two library arguments are refused with a message and status 2, nothing runs
@args --check s.txt a.so b.dll
@status 2
@stderr
@posix palvane: --check takes one module
@windows palvane: --check に指定できるモジュールは一つです
@end
@input
@output
