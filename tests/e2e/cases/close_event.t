# closing the terminal (SIGHUP) unloads the module before the process ends
@only posix
@module recorder shiori.dll
@signal HUP 表示されます *\n>
@status -1
@log-has recorder.log 756e6c6f61640a
@stderr
@include parts/identity_unanswered.txt
@end
@input
@output
* palvane ver 1.0 *
shiori: shiori.dll
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>