# contract-breaking answers show as such in the trace: no response block, a negative length; the answer is err
@args --trace null.dll
@module null_response null.dll
@module negative_length negative.dll
@mask \d+\x20us, N us,
@mask \(\d+\x20bytes\) (N bytes)
@mask （\d+\x20バイト） （N バイト）
@stderr
@posix palvane: trace: loaded {work}/null.dll; handed over the directory {work}/ (N bytes); load returned TRUE
@windows palvane: trace: {work}\null.dll を読み込みました。ディレクトリ {work}\（N バイト）を渡し、load は TRUE を返しました
@posix palvane: version: err: request returned no response block (length 10)
@windows palvane: version: err: request が応答のブロックを返しませんでした（長さ 10）
@posix palvane: ownerghostname: err: request returned no response block (length 10)
@windows palvane: ownerghostname: err: request が応答のブロックを返しませんでした（長さ 10）
@posix palvane: craftman: err: request returned no response block (length 10)
@windows palvane: craftman: err: request が応答のブロックを返しませんでした（長さ 10）
@posix palvane: craftmanw: err: request returned no response block (length 10)
@windows palvane: craftmanw: err: request が応答のブロックを返しませんでした（長さ 10）
@posix palvane: trace off
@windows palvane: trace off: 表示をやめます
@posix palvane: trace on: every exchange with the module is shown
@windows palvane: trace on: モジュールとのやり取りを表示します
@posix palvane: broken: err: request returned no response block (length 10)
@windows palvane: broken: err: request が応答のブロックを返しませんでした（長さ 10）
@posix palvane: trace: loaded {work}/negative.dll; handed over the directory {work}/ (N bytes); load returned TRUE
@windows palvane: trace: {work}\negative.dll を読み込みました。ディレクトリ {work}\（N バイト）を渡し、load は TRUE を返しました
@posix palvane: version: err: request reported a negative length (-5), so nothing was read
@windows palvane: version: err: request が負の長さ（-5）を返したため、応答を読んでいません
@posix palvane: ownerghostname: err: request reported a negative length (-5), so nothing was read
@windows palvane: ownerghostname: err: request が負の長さ（-5）を返したため、応答を読んでいません
@posix palvane: craftman: err: request reported a negative length (-5), so nothing was read
@windows palvane: craftman: err: request が負の長さ（-5）を返したため、応答を読んでいません
@posix palvane: craftmanw: err: request reported a negative length (-5), so nothing was read
@windows palvane: craftmanw: err: request が負の長さ（-5）を返したため、応答を読んでいません
@posix palvane: broken: err: request reported a negative length (-5), so nothing was read
@windows palvane: broken: err: request が負の長さ（-5）を返したため、応答を読んでいません
@end
@input
trace off
get utf8
trace on
get broken
load negative.dll
get broken
exit
@output
* palvane ver 1.0 *
shiori: null.dll
> GET SHIORI/3.0
> Charset: Shift_JIS
> SecurityLevel: local
> ID: version
> Sender: palvane
> 
= N us, no response block (length 10)
version: err
> GET SHIORI/3.0
> Charset: Shift_JIS
> SecurityLevel: local
> ID: ownerghostname
> Sender: palvane
> 
= N us, no response block (length 10)
ownerghostname: err
> GET SHIORI/3.0
> Charset: Shift_JIS
> SecurityLevel: local
> ID: craftman
> Sender: palvane
> 
= N us, no response block (length 10)
craftman: err
> GET SHIORI/3.0
> Charset: Shift_JIS
> SecurityLevel: local
> ID: craftmanw
> Sender: palvane
> 
= N us, no response block (length 10)
craftmanw: err
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>>sound
>>> GET SHIORI/3.0
> Charset: UTF-8
> SecurityLevel: local
> ID: broken
> Sender: palvane
> 
= N us, no response block (length 10)
err
>* SHIORIを破棄しました *
shiori: negative.dll
> GET SHIORI/3.0
> Charset: Shift_JIS
> SecurityLevel: local
> ID: version
> Sender: palvane
> 
= N us, negative length -5, not read
version: err
> GET SHIORI/3.0
> Charset: Shift_JIS
> SecurityLevel: local
> ID: ownerghostname
> Sender: palvane
> 
= N us, negative length -5, not read
ownerghostname: err
> GET SHIORI/3.0
> Charset: Shift_JIS
> SecurityLevel: local
> ID: craftman
> Sender: palvane
> 
= N us, negative length -5, not read
craftman: err
> GET SHIORI/3.0
> Charset: Shift_JIS
> SecurityLevel: local
> ID: craftmanw
> Sender: palvane
> 
= N us, negative length -5, not read
craftmanw: err
* SHIORIを読み込みました *
>> GET SHIORI/3.0
> Charset: Shift_JIS
> SecurityLevel: local
> ID: broken
> Sender: palvane
> 
= N us, negative length -5, not read
err
>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

* SHIORIを破棄しました *
