# SIGQUIT unloads the module, and SIGINT while its unload saves waits for the save instead of cutting it short
@only posix
@module saver shiori.dll
@signal QUIT 表示されます *\n>
@when saving :: signal INT
@status -3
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
