# a module that ends the process with _exit(): what palvane printed before is written first, and stderr says the module ended it, with the status it gave
@only posix
@module trouble shiori.dll
@status 4
@stderr
palvane: the module ended the process in its request export (request ID "_exit"), so palvane ends with it (exit status 4)
@end
@input
get version
get _exit
get version
@output
* palvane ver 1.0 *
shiori: shiori.dll
version: 1.0.0
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>1.0.0
>