# a null block with a length of 10: every probe and request gives err, a sound answer still comes through, and another module loads
@module null_response shiori.dll
@module table table.dll
@stderr
@posix palvane: version: err: request returned no response block (length 10)
@windows palvane: version: err: request が応答のブロックを返しませんでした（長さ 10）
@posix palvane: ownerghostname: err: request returned no response block (length 10)
@windows palvane: ownerghostname: err: request が応答のブロックを返しませんでした（長さ 10）
@posix palvane: craftman: err: request returned no response block (length 10)
@windows palvane: craftman: err: request が応答のブロックを返しませんでした（長さ 10）
@posix palvane: craftmanw: err: request returned no response block (length 10)
@windows palvane: craftmanw: err: request が応答のブロックを返しませんでした（長さ 10）
@posix palvane: OnBoot: err: request returned no response block (length 10)
@windows palvane: OnBoot: err: request が応答のブロックを返しませんでした（長さ 10）
@end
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
