# --log FILE appends every call into the module in full, as UTF-8 lines that grep and diff read: each load (with the folder handed over) and unload with what it returned, each request and response with every header as sent (control characters as \xNN), the time of day and the time taken; what the file held stays, and standard output is as without it
@args --log calls.log --header "Status: starting"
@module table shiori.dll
@mask \d{4}-\d\d-\d\d\x20\d\d:\d\d:\d\d\.\d{3} TIME
@mask \d+\x20us, N us,
@file calls.log
an earlier run
@end
@after calls.log utf8
an earlier run
@posix TIME load {work}/
@windows TIME load {work}\
= N us, returned 1
TIME request
> GET SHIORI/3.0
> Charset: Shift_JIS
> SecurityLevel: local
> ID: version
> Sender: palvane
> Status: starting
> 
< SHIORI/3.0 200 OK
< Charset: UTF-8
< Value: 1.0.0
< 
= N us, 51 bytes
TIME request
> GET SHIORI/3.0
> Charset: UTF-8
> SecurityLevel: local
> ID: ownerghostname
> Sender: palvane
> Status: starting
> 
< SHIORI/3.0 204 No Content
< 
= N us, 29 bytes
TIME request
> GET SHIORI/3.0
> Charset: Shift_JIS
> SecurityLevel: local
> ID: craftman
> Sender: palvane
> Status: starting
> 
< SHIORI/3.0 200 OK
< Charset: UTF-8
< 
= N us, 37 bytes
TIME request
> GET SHIORI/3.0
> Charset: UTF-8
> SecurityLevel: local
> ID: craftmanw
> Sender: palvane
> Status: starting
> 
< SHIORI/3.0 400 Bad Request
< 
= N us, 30 bytes
TIME request
> GET SHIORI/3.0
> Charset: Shift_JIS
> SecurityLevel: local
> ID: echo
> Reference0: 日本\x01
> Sender: palvane
> Status: starting
> 
< SHIORI/3.0 200 OK
< Charset: Shift_JIS
< Value: 日本\x01
< 
= N us, 55 bytes
TIME request
> NOTIFY SHIORI/3.0
> Charset: Shift_JIS
> SecurityLevel: local
> ID: OnX
> Sender: palvane
> Status: starting
> 
< SHIORI/3.0 204 No Content
< 
= N us, 29 bytes
TIME unload
= N us, returned 1
@end
@input
get echo $'日本\x01'
notify OnX
exit
@output
* palvane ver 1.0 *
shiori: shiori.dll
version: 1.0.0
craftman: No Content
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>日本
>204 No Content
>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

* SHIORIを破棄しました *
