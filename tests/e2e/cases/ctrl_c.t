# Ctrl+C (SIGINT) ends the process without the module's unload
@only posix
@module recorder shiori.dll
@signal INT 表示されます *\n>
@status -2
@log-lacks recorder.log 756e6c6f61640a
@input
@output
* palvane ver 1.0 *
shiori: shiori.dll
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>