# --record runs in a copy of the folder, as a check runs a session: the module starts from the folder's saved state, what it saves stays in the copy (the folder's file is as it was), a file typed in the session is the copy's, stderr says where the copy is, and the copy is gone at the end
@args --record s.txt
@include parts/record_in_copy.txt
@module keeper shiori.dll
@file keeper.txt
runs 5
@end
@after keeper.txt utf8
runs 5
@end
@after s.txt utf8
* palvane ver 1.0 *
shiori: shiori.dll
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>get OnRuns
runs before: 5
>reload
* SHIORIを破棄しました *
shiori: shiori.dll
* SHIORIを読み込みました *
>get OnRuns
runs before: 6
>source keeper.txt
>>runs 6
>exit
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
@include parts/identity_unanswered.txt
@posix palvane: unknown command "runs"; help lists the commands
@windows palvane: "runs" というコマンドはありません。help でコマンドの一覧を表示します
@end
@input
get OnRuns
reload
get OnRuns
source keeper.txt
exit
@output
* palvane ver 1.0 *
shiori: shiori.dll
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>runs before: 5
>* SHIORIを破棄しました *
shiori: shiori.dll
* SHIORIを読み込みました *
>runs before: 6
>>>runs 6
>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

* SHIORIを破棄しました *
