# --update of a UTF-16 session keeps the characters the console's code page lacks, typed and shown: the typed line and the answer hold 𝄞絵 after it as before
@module recorder shiori.dll
@args --check --update s.txt
@status 1
@file-utf16 s.txt
* palvane ver 1.0 *
shiori: shiori.dll
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>get OnEcho 𝄞絵
𝄞絵 old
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
@log-has s.txt 3e0067006500740020004f006e004500630068006f00200034d81edd757d0d000a0034d81edd757d0d000a003e006500780069007400
@stderr
@posix palvane: s.txt: its palvane wrote on standard error:
@windows palvane: s.txt: その palvane が標準エラーに書いた内容:
@include parts/identity_unanswered.txt
@posix palvane: updated s.txt
@windows palvane: s.txt を更新しました
@end
@input
@output
FAIL s.txt
--- expected
+++ actual
@@ -3,7 +3,7 @@
 * SHIORIを読み込みました *
 * helpと入力すると説明が表示されます *
@posix  >get OnEcho 𝄞絵
@posix -𝄞絵 old
@posix +𝄞絵
@windows  >get OnEcho ??絵
@windows -??絵 old
@windows +??絵
 >exit
 　　　 ∧＿∧
 　　　（　´∀｀ ）
0 passed, 1 failed
