# what the module prints with printf at load, in a request and at unload shows in a pipe in its place, right before palvane's line after the call, not at exit; a line it leaves without its end runs on into the answer
@module printer shiori.dll
@stderr
@include parts/identity_unanswered.txt
@include parts/identity_unanswered.txt
@end
@input
get print one
get part half
unload
load shiori.dll
get print two
exit
@output
* palvane ver 1.0 *
printer: load
shiori: shiori.dll
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>print: one
answer
>halfanswer
>printer: unload
* SHIORIを破棄しました *
>printer: load
shiori: shiori.dll
* SHIORIを読み込みました *
>print: two
answer
>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

printer: unload
* SHIORIを破棄しました *
