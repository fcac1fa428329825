# a traced session's time and size line, which changes from run to run, is written back by --update as a pattern, and a traced session holding that pattern checks again
@args --check --update s.txt t.txt
@module keeper shiori.dll
@status 1
@mask \(\d+\x20ms\) (N ms)
@mask \+=\x20\d+\x20us += N us
@file s.txt
* palvane ver 1.0 *
shiori: shiori.dll
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>trace on
>get OnRuns
> GET SHIORI/3.0
> Charset: UTF-8
> SecurityLevel: local
> ID: OnRuns
> Sender: palvane
> 
< SHIORI/3.0 200 OK
< Charset: UTF-8
< Value: runs before: 0
< 
= 999999 us, 60 bytes
runs before: 0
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
@after s.txt utf8
* palvane ver 1.0 *
shiori: shiori.dll
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>trace on
>get OnRuns
> GET SHIORI/3.0
> Charset: UTF-8
> SecurityLevel: local
> ID: OnRuns
> Sender: palvane
> 
< SHIORI/3.0 200 OK
< Charset: UTF-8
< Value: runs before: 0
< 
= * us, * bytes (glob)
runs before: 0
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
@file t.txt
* palvane ver 1.0 *
shiori: shiori.dll
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>trace on
>get OnRuns
> GET SHIORI/3.0
> Charset: UTF-8
> SecurityLevel: local
> ID: OnRuns
> Sender: palvane
> 
< SHIORI/3.0 200 OK
< Charset: UTF-8
< Value: runs before: 0
< 
= * us, * bytes (glob)
runs before: 0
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
@posix palvane: s.txt: its palvane wrote on standard error:
@windows palvane: s.txt: その palvane が標準エラーに書いた内容:
@include parts/identity_unanswered.txt
@posix palvane: trace on: every exchange with the module is shown
@windows palvane: trace on: モジュールとのやり取りを表示します
@posix palvane: updated s.txt
@windows palvane: s.txt を更新しました
@end
@input
@output
FAIL s.txt
--- expected
+++ actual
@@ -14,7 +14,7 @@
 < Charset: UTF-8
 < Value: runs before: 0
 < 
-= 999999 us, 60 bytes
+= N us, 60 bytes
 runs before: 0
 >exit
 　　　 ∧＿∧
ok t.txt (N ms)
1 passed, 1 failed
