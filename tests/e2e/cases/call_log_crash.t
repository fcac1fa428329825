# with --log, a module that crashes in request leaves that request, whole, as the log's last lines: each call is in the file before the module is called
@args --log calls.log
@module trouble shiori.dll
@posix @status -11
@windows @status 5
# the sanitizer build would add its own report of the crash after ours: not this case's point
@posix @env ASAN_OPTIONS=handle_segv=0
@mask at\x200x[0-9A-F]+ at ADDRESS
@mask \+0x[0-9A-F]+ +OFFSET
# every call before the crash, as call_log shows them
@mask \d{4}-\d\d-\d\d\x20\d\d:\d\d:\d\d\.\d{3} TIME
@mask (?s)\A.*\n(?=TIME\x20request\n>\x20GET\x20SHIORI/3.0\n>\x20Charset:\x20Shift_JIS\n>\x20SecurityLevel:\x20local\n>\x20ID:\x20crash) EARLIER\n
@stderr
@posix palvane: the module crashed in its request export (request ID "crash"): SIGSEGV (invalid memory access) in shiori.dll+OFFSET (request+OFFSET)
@windows palvane: モジュールが request 関数（ID "crash" のリクエスト）の実行中に異常終了しました: exception 0xC0000005 at ADDRESS in shiori.dll+OFFSET (request+OFFSET)
@end
@after calls.log utf8
EARLIER
TIME request
> GET SHIORI/3.0
> Charset: Shift_JIS
> SecurityLevel: local
> ID: crash
> Sender: palvane
> 
@end
@input
get crash
@output
* palvane ver 1.0 *
shiori: shiori.dll
version: 1.0.0
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>