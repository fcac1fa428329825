# --update rewrites only a session that palvane recorded: a file of something else that a check was pointed at fails and stays as it was
@example
@args --check --update notes.txt
@status 1
@file notes.txt
#include <stdio.h>
> a quoted line
int main(void) { return 0; }
@end
@after notes.txt utf8
#include <stdio.h>
> a quoted line
int main(void) { return 0; }
@end
@stderr
@posix palvane: notes.txt is not a session that palvane recorded, so --update leaves it as it is
@windows palvane: notes.txt は palvane が記録したセッションではないため、--update で書き換えません
@end
@input
@output
FAIL notes.txt
--- expected
+++ actual
@@ -1,3 +1,18 @@
-#include <stdio.h>
-> a quoted line
-int main(void) { return 0; }
+* palvane ver 1.0 *
+shiori: sample.dll
+version: 1.0.0
+ownerghostname: サンプル
+craftman: palvane sample
+craftmanw: パルヴァン
+* SHIORIを読み込みました *
+* helpと入力すると説明が表示されます *
+>
+　　　 ∧＿∧
+　　　（　´∀｀ ）
+　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
+　 　) ) ）　ＢＹＥ！
+　 （＿_)＿)　ﾉｼ ﾉｼ
+～～～～～～～～～～～～～～～
+さようなら…ＳＥＥ ＹＯＵ！ﾉｼ
+
+* SHIORIを破棄しました *
0 passed, 1 failed
