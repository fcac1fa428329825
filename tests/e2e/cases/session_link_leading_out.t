# a check runs in a copy of the folder where a link that leads out is copied as what it leads to: the module reads the outside file's state, and what it saves at unload lands in the copy, never in the outside file; a link out to nothing, and a loop of links, are left out, each named on stderr
@only posix
@cwd here
@args --check a.txt
@module keeper shiori.dll
@file ../outside.txt
runs 5
@end
@symlink keeper.txt ../outside.txt
@symlink gone.txt ../nothing.txt
@symlink loop_a loop_b
@symlink loop_b loop_a
@mask \(\d+\x20ms\) (N ms)
@file a.txt
* palvane ver 1.0 *
shiori: shiori.dll
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>get OnRuns
runs before: 5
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
@after ../outside.txt
runs 5
@end
@stderr
palvane: the link gone.txt leads to nothing that can be copied (out of the folder, or round a loop of links), so the copy for the check leaves it out
palvane: the link loop_a leads to nothing that can be copied (out of the folder, or round a loop of links), so the copy for the check leaves it out
palvane: the link loop_b leads to nothing that can be copied (out of the folder, or round a loop of links), so the copy for the check leaves it out
@end
@input
@output
ok a.txt (N ms)
1 passed, 0 failed
