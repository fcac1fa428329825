# a check given a module outside the folder checked (by its full path): each session loads it where it is, said once on stderr, and hands it its copy of the folder, so what the module keeps there comes from the copy and the folder beside the module stays as it was
@cwd here
@posix @args --check a.txt b.txt {work}/shiori.dll
@windows @args --check a.txt b.txt {work}\\shiori.dll
@module keeper ../shiori.dll
@mask \(\d+\x20ms\) (N ms)
@file ../keeper.txt
runs 5
@end
@file keeper.txt
runs 1
@end
@after ../keeper.txt utf8
runs 5
@end
@after keeper.txt utf8
runs 1
@end
@file a.txt
* palvane ver 1.0 *
shiori: shiori.dll
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>get OnRuns
runs before: 1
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
shiori: shiori.dll
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>get OnRuns
runs before: 1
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
@posix palvane: {work}/shiori.dll is outside the folder checked: each session loads it where it is and hands it its copy of the folder, where what it saves stays; what it writes beside its own file lands beside it
@windows palvane: {work}\shiori.dll は確かめるフォルダの外にあります。各セッションはその場所から読み込み、フォルダのコピーをモジュールに渡すので、そこに保存するものはコピーに残ります。モジュールが自分のファイルの隣に書くものはその隣に残ります
@end
@input
@output
ok a.txt (N ms)
ok b.txt (N ms)
2 passed, 0 failed
