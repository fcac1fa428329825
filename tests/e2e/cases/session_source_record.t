# --record keeps what a script run by source showed: the typed "source" line after its prompt, then each line the script ran after ">>", as printed output; stdout itself shows the prompt before each of those lines
@args --record s.txt
@include parts/record_in_copy.txt
@module recorder shiori.dll
@file greet.txt
# say hello
get OnHello hi
@end
@after s.txt utf8
* palvane ver 1.0 *
shiori: shiori.dll
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>source greet.txt
>>get OnHello hi
hi
>get OnBye bye
bye
>
　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

* SHIORIを破棄しました *
@end
@stderr
@include parts/record_in_copy_stderr.txt
@include parts/identity_unanswered.txt
@end
@input
source greet.txt
get OnBye bye
@output
* palvane ver 1.0 *
shiori: shiori.dll
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>>>get OnHello hi
hi
>bye
>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

* SHIORIを破棄しました *
