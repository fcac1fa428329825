# a full answer in the block with the length cell set to 0: nothing is read, so No Content, and the next request is answered
@module table shiori.dll
@stderr
@posix palvane: length0: the answer is empty
@windows palvane: length0: 応答が空です
@posix palvane: length0: the answer is empty
@windows palvane: length0: 応答が空です
@end
@input
get length0
get length0
get utf8
exit
@output
* palvane ver 1.0 *
shiori: shiori.dll
version: 1.0.0
craftman: No Content
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>No Content
>No Content
>日本語
>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

* SHIORIを破棄しました *
