# --update of a session in code page 932 with CR LF line ends (as the Windows build once recorded) keeps both: each line ends in one CR LF, and the file checks again
@example
@args --check --update s.txt
@status 1
@file-cp932 s.txt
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
@log-has s.txt 2a2070616c76616e652076657220312e30202a0d0a7368696f72693a
@log-has s.txt 4f6e54616c6b3a206120622c20630d0a3e657869740d0a
@log-has s.txt 0d0a0d0a2a205348494f5249
@log-lacks s.txt 0d0d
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
