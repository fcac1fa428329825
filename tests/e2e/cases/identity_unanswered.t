# a module whose four identity answers say nothing (an empty Value, 200 without a Value, 204, 400) prints them as ever, and stderr then says it may not have started and where to look
@module unstarted shiori.dll
@stderr
@include parts/identity_unanswered.txt
@end
@input
get version
exit
@output
* palvane ver 1.0 *
shiori: shiori.dll
version: 
ownerghostname: No Content
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>
>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

* SHIORIを破棄しました *
