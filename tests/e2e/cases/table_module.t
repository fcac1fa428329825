# a loaded module: probes answered 204 or 400 are not printed, one without Value prints No Content; get and notify print every answer; exit unloads
@module table shiori.dll
@input
get utf8
get sjis
get 500
get nocharset
get 204
notify ownerghostname
get novalue
exit
@output
* palvane ver 1.0 *
shiori: shiori.dll
version: 1.0.0
craftman: No Content
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>日本語
>日本語
>oops
>err
>204 No Content
>204 No Content
>No Content
>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

* SHIORIを破棄しました *
