# SIGTERM, the system asking palvane to end, unloads the module before the process ends by it
@only posix
@module recorder shiori.dll
@signal TERM 表示されます *\n>
@status -15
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