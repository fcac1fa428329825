# a failed session's standard error shows with its diff, under a line naming the session, before the next session's result (stdout and stderr in one pipe)
@example
@args --check a.txt b.txt
@start merged
@status 1
@mask \(\d+\x20ms\) (N ms)
@file a.txt
* palvane ver 1.0 *
shiori: sample.dll
version: 1.0.0
ownerghostname: サンプル
craftman: palvane sample
craftmanw: パルヴァン
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
> help
>get OnTalk hello
OnTalk: bye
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
@file b.txt
* palvane ver 1.0 *
shiori: sample.dll
version: 1.0.0
ownerghostname: サンプル
craftman: palvane sample
craftmanw: パルヴァン
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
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
@input
@output
FAIL a.txt
--- expected
+++ actual
@@ -8,7 +8,7 @@
 * helpと入力すると説明が表示されます *
 > help
 >get OnTalk hello
-OnTalk: bye
+OnTalk: hello
 >exit
 　　　 ∧＿∧
 　　　（　´∀｀ ）
@posix palvane: a.txt: its palvane wrote on standard error:
@windows palvane: a.txt: その palvane が標準エラーに書いた内容:
@posix palvane: the line begins with a space, so it is ignored; a command starts the line
@windows palvane: 行頭に空白があるため無視しました。コマンドは行頭から書きます
ok b.txt (N ms)
1 passed, 1 failed
