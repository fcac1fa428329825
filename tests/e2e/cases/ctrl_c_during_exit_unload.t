# Ctrl+C while the module's unload saves on the way out: palvane waits for the save to finish, says so, and then ends
@module saver shiori.dll
@signal INT saving
@posix @status -2
# Windows ends a process on Ctrl+C with STATUS_CONTROL_C_EXIT (0xC000013A), which Wine hands on as 0x3A
@windows @status 58
@log-has saver.sav 656e640a
# the module writes past palvane's buffer, so its line comes first; whether the unload
# line gets out before the process ends is a race of no matter here
@mask \*\x20SHIORIを破棄しました\x20\*\r?\n
@stderr
@include parts/identity_unanswered.txt
@posix palvane: the module's unload is under way: waiting up to 5 s for it to finish
@windows palvane: モジュールの unload の実行中です。終わるのを最大 5 秒待ちます
@end
@input
exit
@output
* palvane ver 1.0 *
shiori: shiori.dll
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>saving
　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

