# a null block with a length of 10: every probe and request gives err, a sound answer still comes through, and another module loads
@module null_response shiori.dll
@module table table.dll
@input
get OnBoot
get utf8
load table.dll
get version
exit
@output
* palvane ver 1.0 *
shiori: shiori.dll
version: err
ownerghostname: err
craftman: err
craftmanw: err
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>err
>sound
>* SHIORIを破棄しました *
shiori: table.dll
version: 1.0.0
craftman: No Content
* SHIORIを読み込みました *
>1.0.0
>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

* SHIORIを破棄しました *
