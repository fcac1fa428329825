# a token written in double quotes is text as it stands: "$'x'" sends $'x', its escapes unread, and one that does not end with ' gets no hint; only an unquoted $'…' token reads escapes
@module recorder shiori.dll
@log-has recorder.log 49443a204f6e510d0a5265666572656e6365303a20242778270d0a5265666572656e6365313a20790d0a5265666572656e6365323a202427612062270d0a5265666572656e6365333a202427710d0a5265666572656e6365343a2024275c71270d0a
@stderr
@include parts/identity_unanswered.txt
@end
@input
get OnQ "$'x'" $'y' "$'a b'" "$'q" "$'\q'"
exit
@output
* palvane ver 1.0 *
shiori: shiori.dll
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>$'x'
>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

* SHIORIを破棄しました *
