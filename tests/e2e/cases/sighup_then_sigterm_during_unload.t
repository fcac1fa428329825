# SIGHUP unloads the module, and SIGTERM while its unload saves waits for the save instead of cutting it short
@only posix
@module saver shiori.dll
@signal HUP 表示されます *\n>
@when saving :: signal TERM
@status -1
@log-has saver.sav 656e640a
@stderr
@include parts/identity_unanswered.txt
palvane: the module's unload is under way: waiting up to 5 s for it to finish
@end
@input
@output
* palvane ver 1.0 *
shiori: shiori.dll
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>saving
