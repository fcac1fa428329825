# --check of a recorded session that ran a script passes while the script is there; when it is gone, the lines it ran (after ">>") are not typed in their place, so the session fails
@args --check pass.txt fail.txt shiori.dll
@module recorder shiori.dll
@status 1
@mask \(\d+\x20ms\) (N ms)
@file greet.txt
# say hello
get OnHello hi
@end
@file pass.txt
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
@file fail.txt
* palvane ver 1.0 *
shiori: shiori.dll
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>source gone.txt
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
@posix palvane: fail.txt: its palvane wrote on standard error:
@windows palvane: fail.txt: その palvane が標準エラーに書いた内容:
@include parts/identity_unanswered.txt
@posix palvane: cannot read gone.txt
@windows palvane: gone.txt を読めません
@posix palvane: unknown command ">get"; did you mean "get"?
@windows palvane: ">get" というコマンドはありません。"get" のことですか？
@end
@input
@output
ok pass.txt (N ms)
FAIL fail.txt
--- expected
+++ actual
@@ -4,7 +4,6 @@
 * helpと入力すると説明が表示されます *
 >source gone.txt
 >>get OnHello hi
-hi
 >get OnBye bye
 bye
 >
1 passed, 1 failed
