# a block with a negative length: every probe and request gives err and nothing is read from it; a sound answer still comes through
@module negative_length shiori.dll
@input
get OnBoot
notify OnBoot
get utf8
reload
get utf8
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
>err
>sound
>* SHIORIを破棄しました *
shiori: shiori.dll
version: err
ownerghostname: err
craftman: err
craftmanw: err
* SHIORIを読み込みました *
>sound
>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

* SHIORIを破棄しました *
