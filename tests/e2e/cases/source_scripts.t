# source runs a file's lines as if typed, each shown after ">>" (one ">" more per script inside a script); comment lines and empty or blank lines are neither run nor shown; a file saved by Notepad reads as well; a missing file and a script nested more than 8 deep are refused; exit in a script ends palvane there
@module recorder shiori.dll
@log-lacks recorder.log 49443a204f6e4166746572
@log-lacks recorder.log 49443a204f6e4e65766572
@file script.txt
# a comment: not run, not shown

get OnA one
   
source inner.txt
get OnB "two words"
source missing.txt
@end
@file-utf16 inner.txt
# from Notepad
get OnInner ドア $'\x41'
@end
@file self.txt
source self.txt
@end
@file stop.txt
get OnStop s
exit
get OnAfter a
@end
@stderr
@include parts/identity_unanswered.txt
@posix palvane: cannot read missing.txt
@windows palvane: missing.txt を読めません
@posix palvane: source self.txt: scripts run by source nest more than 8 deep (one that runs itself?), so it was not run
@windows palvane: source self.txt: source で実行するスクリプトの入れ子が 8 段を超えるため（自分自身を実行していませんか）、実行しませんでした
@posix palvane: usage: source FILE
@windows palvane: 使い方: source (ファイル名)
@end
@input
source script.txt
source self.txt
source
source stop.txt
get OnNever n
@output
* palvane ver 1.0 *
shiori: shiori.dll
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>>>get OnA one
one
>>source inner.txt
>>>get OnInner ドア $'\x41'
ドア
>>get OnB "two words"
two words
>>source missing.txt
>>>source self.txt
>>>source self.txt
>>>>source self.txt
>>>>>source self.txt
>>>>>>source self.txt
>>>>>>>source self.txt
>>>>>>>>source self.txt
>>>>>>>>>source self.txt
>>>>get OnStop s
s
>>exit
　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

* SHIORIを破棄しました *
