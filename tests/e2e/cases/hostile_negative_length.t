# a block with a negative length: every probe and request gives err and nothing is read from it; a sound answer still comes through
@module negative_length shiori.dll
@stderr
@posix palvane: version: err: request reported a negative length (-5), so nothing was read
@windows palvane: version: err: request が負の長さ（-5）を返したため、応答を読んでいません
@posix palvane: ownerghostname: err: request reported a negative length (-5), so nothing was read
@windows palvane: ownerghostname: err: request が負の長さ（-5）を返したため、応答を読んでいません
@posix palvane: craftman: err: request reported a negative length (-5), so nothing was read
@windows palvane: craftman: err: request が負の長さ（-5）を返したため、応答を読んでいません
@posix palvane: craftmanw: err: request reported a negative length (-5), so nothing was read
@windows palvane: craftmanw: err: request が負の長さ（-5）を返したため、応答を読んでいません
@posix palvane: OnBoot: err: request reported a negative length (-5), so nothing was read
@windows palvane: OnBoot: err: request が負の長さ（-5）を返したため、応答を読んでいません
@posix palvane: OnBoot: err: request reported a negative length (-5), so nothing was read
@windows palvane: OnBoot: err: request が負の長さ（-5）を返したため、応答を読んでいません
@posix palvane: version: err: request reported a negative length (-5), so nothing was read
@windows palvane: version: err: request が負の長さ（-5）を返したため、応答を読んでいません
@posix palvane: ownerghostname: err: request reported a negative length (-5), so nothing was read
@windows palvane: ownerghostname: err: request が負の長さ（-5）を返したため、応答を読んでいません
@posix palvane: craftman: err: request reported a negative length (-5), so nothing was read
@windows palvane: craftman: err: request が負の長さ（-5）を返したため、応答を読んでいません
@posix palvane: craftmanw: err: request reported a negative length (-5), so nothing was read
@windows palvane: craftmanw: err: request が負の長さ（-5）を返したため、応答を読んでいません
@end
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
