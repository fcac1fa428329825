# two blanks in a row make an empty word where a command needs a file, an ID, a number or a setting: the line is ignored and stderr says why (load does not unload first, a repeat tells it once); a blank at the end, an empty Reference between two, and "" typed are meant, and sent as before
@module recorder shiori.dll
@log-has recorder.log 49443a204f6e540d0a5265666572656e6365303a200d0a53656e646572
@log-has recorder.log 49443a204f6e4d0d0a5265666572656e6365303a20610d0a5265666572656e6365313a200d0a5265666572656e6365323a20620d0a53656e646572
@log-has recorder.log 49443a200d0a5265666572656e6365303a20620d0a
@log-lacks recorder.log 49443a204f6e58
@file boot.txt
get OnX
@end
@stderr
@include parts/identity_unanswered.txt
@posix palvane: two blanks in a row make an empty word where source needs one, so the line was ignored
@windows palvane: 空白が二つ続いたため、source に渡す語が空になりました。この行は無視しました
@posix palvane: two blanks in a row make an empty word where load needs one, so the line was ignored
@windows palvane: 空白が二つ続いたため、load に渡す語が空になりました。この行は無視しました
@posix palvane: two blanks in a row make an empty word where get needs one, so the line was ignored
@windows palvane: 空白が二つ続いたため、get に渡す語が空になりました。この行は無視しました
@posix palvane: two blanks in a row make an empty word where notify needs one, so the line was ignored
@windows palvane: 空白が二つ続いたため、notify に渡す語が空になりました。この行は無視しました
@posix palvane: two blanks in a row make an empty word where send needs one, so the line was ignored
@windows palvane: 空白が二つ続いたため、send に渡す語が空になりました。この行は無視しました
@posix palvane: two blanks in a row make an empty word where repeat needs one, so the line was ignored
@windows palvane: 空白が二つ続いたため、repeat に渡す語が空になりました。この行は無視しました
@posix palvane: two blanks in a row make an empty word where repeat needs one, so the line was ignored
@windows palvane: 空白が二つ続いたため、repeat に渡す語が空になりました。この行は無視しました
@posix palvane: two blanks in a row make an empty word where get needs one, so the line was ignored
@windows palvane: 空白が二つ続いたため、get に渡す語が空になりました。この行は無視しました
@posix palvane: two blanks in a row make an empty word where choose needs one, so the line was ignored
@windows palvane: 空白が二つ続いたため、choose に渡す語が空になりました。この行は無視しました
@posix palvane: two blanks in a row make an empty word where charset needs one, so the line was ignored
@windows palvane: 空白が二つ続いたため、charset に渡す語が空になりました。この行は無視しました
@posix palvane: two blanks in a row make an empty word where view needs one, so the line was ignored
@windows palvane: 空白が二つ続いたため、view に渡す語が空になりました。この行は無視しました
@posix palvane: two blanks in a row make an empty word where header needs one, so the line was ignored
@windows palvane: 空白が二つ続いたため、header に渡す語が空になりました。この行は無視しました
@end
@input
source  boot.txt
load  shiori.dll
get  OnX
notify  OnX
send  boot.txt
repeat  3 get OnX
repeat 3  get OnX
repeat 3 get  OnX
choose  1
charset  UTF-8
view  on
header  X v
get OnT 
get OnM a  b
get "" b
@output
* palvane ver 1.0 *
shiori: shiori.dll
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>>>>>>>>>>>>>
>a
>b
>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

* SHIORIを破棄しました *
