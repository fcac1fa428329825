# a module that ends the process with exit(): what palvane printed before is written first, and stderr says the module ended it, with the status it gave where the system tells it
@module trouble shiori.dll
@status 3
@stderr
@posix palvane: the module ended the process in its request export (request ID "exit"), so palvane ends with it (exit status 3)
@windows palvane: モジュールが request 関数（ID "exit" のリクエスト）の実行中にプロセスを終了させたため、palvane も終了します
@end
@input
get version
get exit
get version
@output
* palvane ver 1.0 *
shiori: shiori.dll
version: 1.0.0
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>1.0.0
>