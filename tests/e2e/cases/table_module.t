# a loaded module: probes answered 204 or 400 are not printed, one without Value prints No Content; get and notify print every answer; exit unloads
@module table shiori.dll
@stderr
@posix palvane: 500: the module answered "SHIORI/3.0 500 Internal Server Error"
@windows palvane: 500: モジュールの応答は "SHIORI/3.0 500 Internal Server Error" です
@posix palvane: nocharset: err: the answer has a Value but no Charset, so it cannot be decoded
@windows palvane: nocharset: err: 応答に Value がありますが Charset がないため、文字コードがわかりません
@end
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
