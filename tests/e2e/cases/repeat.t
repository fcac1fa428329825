# repeat N runs a command N times and prints every answer, then tallies them on stderr: how many, how many distinct, the five most frequent, the slowest and the median time; answers that vary (unique counts its requests); a script run again and again; a repeat inside a repeat counts into the outer one's tally; a bad N, a line no command takes and a refused Reference are told once; a command that answers nothing; exit ends palvane
@module recorder shiori.dll
@module unique_1 unique.dll
@log-lacks recorder.log 49443a204f6e4e65766572
@mask \d+\x20us N us
@posix @mask \(answer\x20\d+\) (answer K)
@windows @mask （\d+\x20件目） （K 件目）
@file ab.txt
get OnA a
get OnB b
get OnB b
@end
@stderr
@include parts/identity_unanswered.txt
@posix palvane: repeat: 3 answer(s), 1 distinct
@windows palvane: repeat: 応答 3 件、異なるもの 1 件
@posix palvane: repeat: 3 of them: "x"
@windows palvane: repeat: 3 件: "x"
@posix palvane: repeat: slowest N us (answer K), median N us
@windows palvane: repeat: 最も遅い応答 N us（K 件目）、中央値 N us
@posix palvane: repeat: 6 answer(s), 2 distinct
@windows palvane: repeat: 応答 6 件、異なるもの 2 件
@posix palvane: repeat: 4 of them: "b"
@windows palvane: repeat: 4 件: "b"
@posix palvane: repeat: 2 of them: "a"
@windows palvane: repeat: 2 件: "a"
@posix palvane: repeat: slowest N us (answer K), median N us
@windows palvane: repeat: 最も遅い応答 N us（K 件目）、中央値 N us
@posix palvane: repeat: 4 answer(s), 1 distinct
@windows palvane: repeat: 応答 4 件、異なるもの 1 件
@posix palvane: repeat: 4 of them: "y"
@windows palvane: repeat: 4 件: "y"
@posix palvane: repeat: slowest N us (answer K), median N us
@windows palvane: repeat: 最も遅い応答 N us（K 件目）、中央値 N us
@posix palvane: repeat takes a whole number of times from 1 to 1000000, not "0"
@windows palvane: repeat の回数は 1 から 1000000 までの整数です（"0" は使えません）
@posix palvane: repeat takes a whole number of times from 1 to 1000000, not "1000001"
@windows palvane: repeat の回数は 1 から 1000000 までの整数です（"1000001" は使えません）
@posix palvane: repeat takes a whole number of times from 1 to 1000000, not "x"
@windows palvane: repeat の回数は 1 から 1000000 までの整数です（"x" は使えません）
@posix palvane: unknown command "gte"; did you mean "get"?
@windows palvane: "gte" というコマンドはありません。"get" のことですか？
@posix palvane: usage: get ID [REFERENCE0] [REFERENCE1] ...
@windows palvane: 使い方: get (イベントID) (Reference0) (Reference1) ...
@posix palvane: unknown escape \q in $'\q'; $'…' knows \xHH, \uHHHH, \t, \\ and \'. Nothing was sent
@windows palvane: $'\q' の \q は知らないエスケープです。$'…' で使えるのは \xHH・\uHHHH・\t・\\・\' です。何も送っていません
@posix palvane: trace off
@windows palvane: trace off: 表示をやめます
@posix palvane: trace off
@windows palvane: trace off: 表示をやめます
@posix palvane: repeat: 2 run(s), no answers
@windows palvane: repeat: 2 回実行しました。応答はありません
@posix palvane: repeat: 7 answer(s), 7 distinct
@windows palvane: repeat: 応答 7 件、異なるもの 7 件
@posix palvane: repeat: 1 of them: "seen 5"
@windows palvane: repeat: 1 件: "seen 5"
@posix palvane: repeat: 1 of them: "seen 6"
@windows palvane: repeat: 1 件: "seen 6"
@posix palvane: repeat: 1 of them: "seen 7"
@windows palvane: repeat: 1 件: "seen 7"
@posix palvane: repeat: 1 of them: "seen 8"
@windows palvane: repeat: 1 件: "seen 8"
@posix palvane: repeat: 1 of them: "seen 9"
@windows palvane: repeat: 1 件: "seen 9"
@posix palvane: repeat: slowest N us (answer K), median N us
@windows palvane: repeat: 最も遅い応答 N us（K 件目）、中央値 N us
@posix palvane: {work}/unique.dll stays in memory after unload, so loading it again runs the same build with its static data as it was (a C++ module with unique symbols, such as an inline function's static variable: build it with -fno-gnu-unique; or a library that pins itself)
@windows palvane: {work}\unique.dll は unload のあともメモリに残っているため、読み込み直しても同じビルドが静的データもそのままで動きます（inline 関数の static 変数のようなユニークシンボルを持つ C++ モジュールは -fno-gnu-unique を付けてビルドしてください。自身を固定するライブラリもこうなります）
@include parts/identity_unanswered.txt
@end
@input
repeat 3 get OnR x
repeat 2 source ab.txt
repeat 2 repeat 2 get OnR y
repeat 0 get OnR x
repeat 1000001 get OnR x
repeat x get OnR x
repeat 2 gte OnR
repeat 2 get
repeat 5 get OnR $'\q'
repeat 2 trace off
load unique.dll
repeat 7 get OnX
load shiori.dll
repeat 2 exit
get OnNever n
@output
* palvane ver 1.0 *
shiori: shiori.dll
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>x
x
x
>>>get OnA a
a
>>get OnB b
b
>>get OnB b
b
>>get OnA a
a
>>get OnB b
b
>>get OnB b
b
>y
y
y
y
>>>>>>>>* SHIORIを破棄しました *
shiori: unique.dll
version: 1
* SHIORIを読み込みました *
>seen 5
seen 6
seen 7
seen 8
seen 9
seen 10
seen 11
>* SHIORIを破棄しました *
shiori: shiori.dll
* SHIORIを読み込みました *
>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

* SHIORIを破棄しました *
