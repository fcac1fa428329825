# -j runs sessions at once, each in its own copy of the folder, and prints the results in the order of the files; --shard takes every N-th file from the I-th, so that CI machines share a suite
@args --check -j 3 --shard 1/2 tests
@module slow shiori.dll
@status 1
@mask \(\d+\x20ms\) (N ms)
@file tests/a.txt
* palvane ver 1.0 *
busy
shiori: shiori.dll
version: version
ownerghostname: ownerghostname
craftman: craftman
craftmanw: craftmanw
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>get slow
slept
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
@file tests/b.txt
not a session of this share
@end
@file tests/c.txt
* palvane ver 1.0 *
shiori: shiori.dll
version: version
ownerghostname: ownerghostname
craftman: craftman
craftmanw: craftmanw
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>get OnC
OnC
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
@file tests/d.txt
not a session of this share
@end
@file tests/e.txt
* palvane ver 1.0 *
shiori: shiori.dll
version: version
ownerghostname: ownerghostname
craftman: craftman
craftmanw: craftmanw
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>get OnE
the wrong answer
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
@posix ok tests/a.txt (N ms)
@posix ok tests/c.txt (N ms)
@posix FAIL tests/e.txt
@windows ok tests\a.txt (N ms)
@windows ok tests\c.txt (N ms)
@windows FAIL tests\e.txt
--- expected
+++ actual
@@ -7,7 +7,7 @@
 * SHIORIを読み込みました *
 * helpと入力すると説明が表示されます *
 >get OnE
-the wrong answer
+OnE
 >exit
 　　　 ∧＿∧
 　　　（　´∀｀ ）
2 passed, 1 failed
