# SIGTERM unloads the module, and SIGHUP while its unload saves waits for the save instead of cutting it short
@only posix
@module saver shiori.dll
@signal TERM 表示されます *\n>
@when saving :: signal HUP
@status -15
@log-has saver.sav 656e640a
@stderr
@include parts/identity_unanswered.txt
@end
@input
@output
* palvane ver 1.0 *
shiori: shiori.dll
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>saving
