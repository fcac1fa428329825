# --record keeps what the module prints to standard output where it showed (a line it leaves without its end with the answer, even one that reads like a typed line, a control character escaped), and standard output shows it in place as without --record; module_stdout_check.t checks this very record
@include parts/record_in_copy.txt
@args --record s.txt
@module printer shiori.dll
@after s.txt utf8
@include parts/module_stdout_session.txt
@end
@stderr
@include parts/record_in_copy_stderr.txt
@include parts/identity_unanswered.txt
@include parts/identity_unanswered.txt
@end
@input
get print one
get part half
get part >x
get print $'a\x01b'
unload
load shiori.dll
@output
* palvane ver 1.0 *
printer: load
shiori: shiori.dll
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>print: one
answer
>halfanswer
>>xanswer
>print: ab
answer
>printer: unload
* SHIORIを破棄しました *
>printer: load
shiori: shiori.dll
* SHIORIを読み込みました *
>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

printer: unload
* SHIORIを破棄しました *
