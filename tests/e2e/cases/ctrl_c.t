# Ctrl+C (SIGINT) at the prompt unloads the module, then the process ends as Ctrl+C ends it
@module recorder shiori.dll
@signal INT 表示されます *\n>
@posix @status -2
# Windows ends a process on Ctrl+C with STATUS_CONTROL_C_EXIT (0xC000013A), which Wine hands on as 0x3A
@windows @status 58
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