# --record with the module named by a full path into the folder loads the copy's file, named from within the folder, so that what a module writes beside its own file stays in the copy too
@posix @args --record s.txt {work}/libkeeper.so
@windows @args --record s.txt {work}\\libkeeper.so
@include parts/record_in_copy.txt
@module keeper libkeeper.so
@stderr
@include parts/record_in_copy_stderr.txt
@include parts/identity_unanswered.txt
@end
@input
exit
@output
* palvane ver 1.0 *
shiori: libkeeper.so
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
