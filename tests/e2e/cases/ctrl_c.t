# Ctrl+C (SIGINT) at the prompt unloads the module, then the process ends as Ctrl+C ends it
@module recorder shiori.dll
@signal INT 表示されます *\n>
@posix @status -2
@windows @status 0
@log-has recorder.log 756e6c6f61640a
@input
@output
* palvane ver 1.0 *
shiori: shiori.dll
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>