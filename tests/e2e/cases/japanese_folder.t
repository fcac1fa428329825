# in a folder with a Japanese name, descript.txt names a Japanese module: it loads, prints back, and gets the folder's bytes as they are
@only posix
@cwd 作業フォルダ
@module recorder モジュール.so
@file descript.txt
shiori,モジュール.so
@end
@log-has recorder.log 2fe4bd9ce6a5ade38395e382a9e383abe383802f00
@stderr
@include parts/identity_unanswered.txt
@end
@input
exit
@output
* palvane ver 1.0 *
shiori: モジュール.so
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

* SHIORIを破棄しました *
