# --record keeps every character shown and typed, also those the console's code page lacks: an answer with 😀 and é reads as it was sent, though a redirected Windows console shows it as the code page can
@args --record s.txt
@include parts/record_in_copy.txt
@module recorder shiori.dll
@after s.txt utf8
* palvane ver 1.0 *
shiori: shiori.dll
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>get OnEcho $'\ud83d\ude00\x20smile\x20\u00e9'
😀 smile é
>get OnEcho $'\ud834\udd1e\u7d75'
𝄞絵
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
get OnEcho $'\ud83d\ude00\x20smile\x20\u00e9'
get OnEcho $'\ud834\udd1e\u7d75'
@output
* palvane ver 1.0 *
shiori: shiori.dll
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
@posix >😀 smile é
@windows >?? smile e
@posix >𝄞絵
@windows >??絵
>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

* SHIORIを破棄しました *
