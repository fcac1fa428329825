# a signal in the pause after the farewell ends palvane quietly: the module is unloaded already and everything printed is there
@module saver shiori.dll
@signal INT SHIORIを破棄しました *
@posix @status -2
# Windows ends a process on Ctrl+C with STATUS_CONTROL_C_EXIT (0xC000013A), which Wine hands on as 0x3A
@windows @status 58
@log-has saver.sav 656e640a
@stderr
@include parts/identity_unanswered.txt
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

* SHIORIを破棄しました *
