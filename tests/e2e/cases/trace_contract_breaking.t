# contract-breaking answers show as such in the trace: no response block, a negative length; the answer is err
@args --trace null.dll
@module null_response null.dll
@module negative_length negative.dll
@mask \d+\x20us, N us,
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
