# repeat counts the answer of every command that sends a request, not only get and notify: send, and choose (the answer that stands for the choice: OnChoiceSelect's when OnChoiceSelectEx answered nothing); a file that cannot be read, and a choice the last talk lacks, are told once
@module table shiori.dll
@mask \d+\x20us N us
@posix @mask \(answer\x20\d+\) (answer K)
@windows @mask （\d+\x20件目） （K 件目）
@file req.txt
GET SHIORI/3.0
Charset: UTF-8
ID: echo
Reference0: sent
@end
@stderr
@posix palvane: repeat: 3 answer(s), 1 distinct
@windows palvane: repeat: 応答 3 件、異なるもの 1 件
@posix palvane: repeat: 3 of them: "sent"
@windows palvane: repeat: 3 件: "sent"
@posix palvane: repeat: slowest N us (answer K), median N us
@windows palvane: repeat: 最も遅い応答 N us（K 件目）、中央値 N us
@posix palvane: cannot read missing.txt
@windows palvane: missing.txt を読めません
@posix palvane: choose 1: sends GET OnChoiceSelectEx (One, x)
@windows palvane: choose 1: GET OnChoiceSelectEx (One, x) を送ります
@posix palvane: choose 1: sends GET OnChoiceSelect (x)
@windows palvane: choose 1: GET OnChoiceSelect (x) を送ります
@posix palvane: choose 1: sends GET OnChoiceSelectEx (One, x)
@windows palvane: choose 1: GET OnChoiceSelectEx (One, x) を送ります
@posix palvane: choose 1: sends GET OnChoiceSelect (x)
@windows palvane: choose 1: GET OnChoiceSelect (x) を送ります
@posix palvane: repeat: 2 answer(s), 1 distinct
@windows palvane: repeat: 応答 2 件、異なるもの 1 件
@posix palvane: repeat: 2 of them: "204 No Content"
@windows palvane: repeat: 2 件: "204 No Content"
@posix palvane: repeat: slowest N us (answer K), median N us
@windows palvane: repeat: 最も遅い応答 N us（K 件目）、中央値 N us
@posix palvane: choose 2: sends GET OnTwo
@windows palvane: choose 2: GET OnTwo を送ります
@posix palvane: choose 2: sends GET OnTwo
@windows palvane: choose 2: GET OnTwo を送ります
@posix palvane: choose 2: sends GET OnTwo
@windows palvane: choose 2: GET OnTwo を送ります
@posix palvane: repeat: 3 answer(s), 1 distinct
@windows palvane: repeat: 応答 3 件、異なるもの 1 件
@posix palvane: repeat: 3 of them: "204 No Content"
@windows palvane: repeat: 3 件: "204 No Content"
@posix palvane: repeat: slowest N us (answer K), median N us
@windows palvane: repeat: 最も遅い応答 N us（K 件目）、中央値 N us
@posix palvane: choose 3: the last talk offers choices 1 to 2
@windows palvane: choose 3: 直前のトークの選択肢は 1 から 2 までです
@end
@input
repeat 3 send req.txt
repeat 2 send missing.txt
get echo \q[One,x]\q[Two,OnTwo]
repeat 2 choose 1
repeat 3 choose 2
repeat 2 choose 3
exit
@output
* palvane ver 1.0 *
shiori: shiori.dll
version: 1.0.0
craftman: No Content
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>sent
sent
sent
>>\q[One,x]\q[Two,OnTwo]
>204 No Content
204 No Content
204 No Content
204 No Content
>204 No Content
204 No Content
204 No Content
>>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

* SHIORIを破棄しました *
