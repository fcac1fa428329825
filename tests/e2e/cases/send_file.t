# send FILE hands the request in FILE to the module as it stands: a bare LF becomes CR LF and the closing empty line is added where missing; its bytes stay as they are, read (in the trace too) in the charset its own Charset line names, whatever the host spoke before; the answer prints as get's does, and its Charset decides the next request's; a file that cannot be read is said so, and send alone shows its usage
@module table shiori.dll
@mask \d+\x20us, N us,
@file 要求.txt
GET SHIORI/3.0
Charset: UTF-8
SecurityLevel: external
ID: echo
Reference0: テスト
Sender: SSP
@end
@file-cp932 sjis.txt
NOTIFY SHIORI/3.0
Charset: Shift_JIS
ID: echo
Reference0: 日本語

@end
@stderr
@posix palvane: trace on: every exchange with the module is shown
@windows palvane: trace on: モジュールとのやり取りを表示します
@posix palvane: cannot read missing.txt
@windows palvane: missing.txt を読めません
@posix palvane: usage: send FILE
@windows palvane: 使い方: send (ファイル名)
@end
@input
trace on
send 要求.txt
get echo x
send sjis.txt
send missing.txt
send
exit
@output
* palvane ver 1.0 *
shiori: shiori.dll
version: 1.0.0
craftman: No Content
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>>> GET SHIORI/3.0
> Charset: UTF-8
> SecurityLevel: external
> ID: echo
> Reference0: テスト
> Sender: SSP
> 
< SHIORI/3.0 200 OK
< Charset: UTF-8
< Value: テスト
< 
= N us, 55 bytes
テスト
>> GET SHIORI/3.0
> Charset: UTF-8
> SecurityLevel: local
> ID: echo
> Reference0: x
> Sender: palvane
> 
< SHIORI/3.0 200 OK
< Charset: UTF-8
< Value: x
< 
= N us, 47 bytes
x
>> NOTIFY SHIORI/3.0
> Charset: Shift_JIS
> ID: echo
> Reference0: 日本語
> 
< SHIORI/3.0 200 OK
< Charset: Shift_JIS
< Value: 日本語
< 
= N us, 56 bytes
日本語
>>>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

* SHIORIを破棄しました *
