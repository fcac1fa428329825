# a folder is a suite: its ".txt" session files and those of the folders below, in name order; hidden files and folders, editor backups, READMEs and other files do not run
@args --check tests
@module keeper shiori.dll
@mask \(\d+\x20ms\) (N ms)
@file tests/a.txt
* palvane ver 1.0 *
shiori: shiori.dll
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>get OnRuns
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
@file tests/sub/b.txt
* palvane ver 1.0 *
shiori: shiori.dll
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>get OnRuns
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
@file tests/sub/deeper/c.txt
* palvane ver 1.0 *
shiori: shiori.dll
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>get OnRuns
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
@file tests/.gitkeep
@end
@file tests/README.md
# not a session
@end
@file tests/README.txt
not a session
@end
@file tests/a.txt~
not a session
@end
@file tests/.#a.txt
not a session
@end
@file tests/.hidden/d.txt
not a session
@end
@file tests/notes.md
not a session
@end
@input
@output
@posix ok tests/a.txt (N ms)
@posix ok tests/sub/b.txt (N ms)
@posix ok tests/sub/deeper/c.txt (N ms)
@windows ok tests\a.txt (N ms)
@windows ok tests\sub\b.txt (N ms)
@windows ok tests\sub\deeper\c.txt (N ms)
3 passed, 0 failed
