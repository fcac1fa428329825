# a module that crashes in request: before the process ends, stderr names the cause, the export and the request's ID; the process ends as it would have, with the same status; no debugger or dialog of the system's comes in (Windows)
@module trouble shiori.dll
@posix @status -11
@windows @status 5
# the sanitizer build would add its own report of the crash after ours: not this case's point
@posix @env ASAN_OPTIONS=handle_segv=0
@mask at\x200x[0-9A-F]+ at ADDRESS
@mask \+0x[0-9A-F]+ +OFFSET
@stderr
@posix palvane: the module crashed in its request export (request ID "crash"): SIGSEGV (invalid memory access) in shiori.dll+OFFSET (request+OFFSET)
@windows palvane: モジュールが request 関数（ID "crash" のリクエスト）の実行中に異常終了しました: exception 0xC0000005 at ADDRESS in shiori.dll+OFFSET (request+OFFSET)
@end
@input
get version
get crash
get version
@output
* palvane ver 1.0 *
shiori: shiori.dll
version: 1.0.0
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>1.0.0
>