# SIGTERM runs the module's unload on a thread of palvane's own; a stack overflow there is named like any crash in the module
@only posix
@module trouble shiori.dll
@signal TERM No Content\n>
@status -11
# the sanitizer build would add its own report of the crash after ours: not this case's point
@env ASAN_OPTIONS=handle_segv=0
@mask \+0x[0-9A-F]+ +OFFSET
@stderr
palvane: the module crashed in its unload export: SIGSEGV (invalid memory access) in shiori.dll+OFFSET
@end
@input
get overflow
@output
* palvane ver 1.0 *
shiori: shiori.dll
version: 1.0.0
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>204 No Content
>