# --record is written beside the file and takes its place at the end; when the module brings palvane down, the record so far still takes the place of the old file
@args --record s.txt
@include parts/record_in_copy.txt
@module trouble shiori.dll
@posix @status -11
@windows @status 5
@posix @env ASAN_OPTIONS=handle_segv=0
@mask at\x200x[0-9A-F]+ at ADDRESS
@mask \+0x[0-9A-F]+ +OFFSET
@file s.txt
an older session
@end
@after s.txt utf8
* palvane ver 1.0 *
shiori: shiori.dll
version: 1.0.0
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>get version
1.0.0
>get crash
@end
@stderr
@include parts/record_in_copy_stderr.txt
@posix palvane: the module crashed in its request export (request ID "crash"): SIGSEGV (invalid memory access) in shiori.dll+OFFSET (request+OFFSET)
@windows palvane: モジュールが request 関数（ID "crash" のリクエスト）の実行中に異常終了しました: exception 0xC0000005 at ADDRESS in shiori.dll+OFFSET (request+OFFSET)
@end
@input
get version
get crash
@output
* palvane ver 1.0 *
shiori: shiori.dll
version: 1.0.0
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>1.0.0
>