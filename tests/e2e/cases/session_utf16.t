# a session saved in UTF-16 with its byte order mark (as Windows' Notepad saves) checks as its text; --update keeps its encoding, mark and line ends
@example
@args --check --update s.txt
@status 1
@mask \(\d+\x20ms\) (N ms)
@file-utf16 s.txt
* palvane ver 1.0 *
shiori: sample.dll
version: 1.0.0
ownerghostname: サンプル
craftman: palvane sample
craftmanw: パルヴァン
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>get OnTalk "a b" c
OnTalk: a b, c, d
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
@log-has s.txt fffe2a00200070006100
@log-has s.txt 4f006e00540061006c006b003a0020006100200062002c00200063000d000a00
@log-lacks s.txt 2c00200064000d000a00
@stderr
@posix palvane: updated s.txt
@windows palvane: s.txt を更新しました
@end
@input
@output
FAIL s.txt
--- expected
+++ actual
@@ -7,7 +7,7 @@
 * SHIORIを読み込みました *
 * helpと入力すると説明が表示されます *
 >get OnTalk "a b" c
-OnTalk: a b, c, d
+OnTalk: a b, c
 >exit
 　　　 ∧＿∧
 　　　（　´∀｀ ）
0 passed, 1 failed
