# a module whose load returns FALSE stays loaded and answers; stderr says so after the probes, and the trace shows what load returned
@module load_false shiori.dll
@mask \d+\x20us, N us,
@mask \(\d+\x20bytes\) (N bytes)
@mask （\d+\x20バイト） （N バイト）
@stderr
@posix palvane: shiori.dll: load returned FALSE, so the module says it could not start; it stays loaded
@windows palvane: shiori.dll: load が FALSE を返しました（モジュールが初期化に失敗したと報告しています）。読み込んだままにします
@posix palvane: trace on: every exchange with the module is shown
@windows palvane: trace on: モジュールとのやり取りを表示します
@posix palvane: trace: loaded {work}/shiori.dll; handed over the directory {work}/ (N bytes); load returned FALSE
@windows palvane: trace: {work}\shiori.dll を読み込みました。ディレクトリ {work}\（N バイト）を渡し、load は FALSE を返しました
@posix palvane: shiori.dll: load returned FALSE, so the module says it could not start; it stays loaded
@windows palvane: shiori.dll: load が FALSE を返しました（モジュールが初期化に失敗したと報告しています）。読み込んだままにします
@end
@input
get version
trace on
reload
exit
@output
* palvane ver 1.0 *
shiori: shiori.dll
version: 1.0.0
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>1.0.0
>>* SHIORIを破棄しました *
shiori: shiori.dll
> GET SHIORI/3.0
> Charset: Shift_JIS
> SecurityLevel: local
> ID: version
> Sender: palvane
> 
< SHIORI/3.0 200 OK
< Charset: UTF-8
< Value: 1.0.0
< 
= N us, 51 bytes
version: 1.0.0
> GET SHIORI/3.0
> Charset: UTF-8
> SecurityLevel: local
> ID: ownerghostname
> Sender: palvane
> 
< SHIORI/3.0 204 No Content
< 
= N us, 29 bytes
> GET SHIORI/3.0
> Charset: Shift_JIS
> SecurityLevel: local
> ID: craftman
> Sender: palvane
> 
< SHIORI/3.0 204 No Content
< 
= N us, 29 bytes
> GET SHIORI/3.0
> Charset: Shift_JIS
> SecurityLevel: local
> ID: craftmanw
> Sender: palvane
> 
< SHIORI/3.0 204 No Content
< 
= N us, 29 bytes
* SHIORIを読み込みました *
>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

* SHIORIを破棄しました *
