# a Japanese module name as the argument and typed after load loads and prints back as typed, a missing one too
@module recorder 日本語.dll
@args 日本語.dll
@stderr
@include parts/identity_unanswered.txt
@include parts/identity_unanswered.txt
@posix palvane: cannot load {work}/無い.dll: no such file; on this system give the module built for it, a .so file (such as 無い.so)
@windows palvane: {work}\無い.dll を読み込めません: ファイルがありません
@end
@input
load 日本語.dll
load 無い.dll
exit
@output
* palvane ver 1.0 *
shiori: 日本語.dll
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>* SHIORIを破棄しました *
shiori: 日本語.dll
* SHIORIを読み込みました *
>* SHIORIを破棄しました *
* SHIORI(無い.dll)の読み込みに失敗しました。
>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

