# standard output closed by its reader (as "palvane | head -1" does): no death by SIGPIPE; the module is unloaded, palvane says why on stderr and ends with status 1
@module recorder shiori.dll
@when 表示されます *\n> :: close-stdout
@when 表示されます *\n> :: type get OnEcho hello
@when 表示されます *\n> :: close-stdin
@status 1
@log-has recorder.log 756e6c6f61640a
@stderr
@include parts/identity_unanswered.txt
@posix palvane: standard output cannot be written any more: the module was unloaded and palvane ended
@windows palvane: 標準出力に書き込めなくなったため、モジュールを unload して終了しました
@end
@input
@output
* palvane ver 1.0 *
shiori: shiori.dll
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>