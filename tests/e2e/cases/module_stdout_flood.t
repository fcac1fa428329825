# while recording, a module that prints more in one call than a pipe holds goes on at once: what it prints shows as it comes and is kept in the record whole, in its place
@include parts/record_in_copy.txt
@args --record s.txt
@module printer shiori.dll
@mask x{300000} X300000
@after s.txt utf8
* palvane ver 1.0 *
printer: load
shiori: shiori.dll
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>get flood 300000
X300000
answer
>get print one
print: one
answer
>
　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

printer: unload
* SHIORIを破棄しました *
@end
@stderr
@include parts/record_in_copy_stderr.txt
@include parts/identity_unanswered.txt
@end
@input
get flood 300000
get print one
@output
* palvane ver 1.0 *
printer: load
shiori: shiori.dll
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>X300000
answer
>print: one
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
