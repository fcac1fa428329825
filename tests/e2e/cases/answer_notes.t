# answers that are not a plain success print as ever, and stderr says why in one line: the status and the module's ErrorLevel and ErrorDescription (whole; several entries each on a line of its own, with the level at its place), which err it was, a broken line, an unknown Charset; plain answers add nothing
@module table shiori.dll
@stderr
@posix palvane: error500: the module answered "SHIORI/3.0 500 Internal Server Error"; ErrorLevel: error; ErrorDescription: dic/a.dic(12): syntax error
@windows palvane: error500: モジュールの応答は "SHIORI/3.0 500 Internal Server Error" です; ErrorLevel: error; ErrorDescription: dic/a.dic(12): syntax error
@posix palvane: 500: the module answered "SHIORI/3.0 500 Internal Server Error"
@windows palvane: 500: モジュールの応答は "SHIORI/3.0 500 Internal Server Error" です
@posix palvane: 311: the module answered "SHIORI/3.0 311 Not Enough"
@windows palvane: 311: モジュールの応答は "SHIORI/3.0 311 Not Enough" です
@posix palvane: warned: the module answered "SHIORI/3.0 200 OK"; ErrorLevel: warning; ErrorDescription: a.dic: unused
@windows palvane: warned: モジュールの応答は "SHIORI/3.0 200 OK" です; ErrorLevel: warning; ErrorDescription: a.dic: unused
@posix palvane: entries: the module answered "SHIORI/3.0 200 OK"; its ErrorLevel and ErrorDescription hold 4 entries:
@windows palvane: entries: モジュールの応答は "SHIORI/3.0 200 OK" です。ErrorLevel と ErrorDescription の項目は 4 個です:
@posix palvane: entries:   warning: dic/a.dic(3) : warning W0001 : unused
@windows palvane: entries:   warning：dic/a.dic(3) : warning W0001 : unused
@posix palvane: entries:   error: other.dic(228) : error E0048 : the closing bracket of this function is missing, so the function ends at the end of the file
@windows palvane: entries:   error：other.dic(228) : error E0048 : the closing bracket of this function is missing, so the function ends at the end of the file
@posix palvane: entries:   info: tab\x09here
@windows palvane: entries:   info：tab\x09here
@posix palvane: entries:   critical: 日本語
@windows palvane: entries:   critical：日本語
@posix palvane: fewlevels: the module answered "SHIORI/3.0 200 OK"; its ErrorLevel and ErrorDescription hold 2 entries:
@windows palvane: fewlevels: モジュールの応答は "SHIORI/3.0 200 OK" です。ErrorLevel と ErrorDescription の項目は 2 個です:
@posix palvane: fewlevels:   error: first
@windows palvane: fewlevels:   error：first
@posix palvane: fewlevels:   (no ErrorLevel): second
@windows palvane: fewlevels:   （ErrorLevel なし）：second
@posix palvane: morelevels: the module answered "SHIORI/3.0 200 OK"; its ErrorLevel and ErrorDescription hold 2 entries:
@windows palvane: morelevels: モジュールの応答は "SHIORI/3.0 200 OK" です。ErrorLevel と ErrorDescription の項目は 2 個です:
@posix palvane: morelevels:   error: only one
@windows palvane: morelevels:   error：only one
@posix palvane: morelevels:   warning: (no ErrorDescription)
@windows palvane: morelevels:   warning：（ErrorDescription なし）
@posix palvane: longone: the module answered "SHIORI/3.0 200 OK"; ErrorLevel: error; ErrorDescription: 012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789
@windows palvane: longone: モジュールの応答は "SHIORI/3.0 200 OK" です; ErrorLevel: error; ErrorDescription: 012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789
@posix palvane: nocharset: err: the answer has a Value but no Charset, so it cannot be decoded
@windows palvane: nocharset: err: 応答に Value がありますが Charset がないため、文字コードがわかりません
@posix palvane: lowername: err: the answer has a Value but no Charset; header names are case-sensitive, and "charset" is not Charset
@windows palvane: lowername: err: 応答に Value がありますが Charset がありません。ヘッダ名は大文字と小文字を区別します（"charset" は Charset ではありません）
@posix palvane: eucjp: Charset "EUC-JP" is neither Shift_JIS nor UTF-8; the Value was read as Shift_JIS
@windows palvane: eucjp: Charset "EUC-JP" は Shift_JIS でも UTF-8 でもありません。Value は Shift_JIS として読みました
@posix palvane: xutf8: Charset "x-UTF-8" is neither Shift_JIS nor UTF-8; the Value was read as UTF-8
@windows palvane: xutf8: Charset "x-UTF-8" は Shift_JIS でも UTF-8 でもありません。Value は UTF-8 として読みました
@posix palvane: junk: a header line of the answer has no ": ": Junk
@windows palvane: junk: 応答のヘッダ行に ": " がありません: Junk
@posix palvane: unterminated: a line of the answer does not end with CR LF: Value: abc
@windows palvane: unterminated: 応答の行が CR LF で終わっていません: Value: abc
@posix palvane: nocrlf: a line of the answer does not end with CR LF: SHIORI/3.0 200 OK
@windows palvane: nocrlf: 応答の行が CR LF で終わっていません: SHIORI/3.0 200 OK
@posix palvane: trailing: text after the answer's empty line is ignored: Value: xyz
@windows palvane: trailing: 応答の空行のあとの内容は無視しました: Value: xyz
@posix palvane: zero: a zero byte at offset 43 ends the answer early; what follows it is ignored
@windows palvane: zero: 応答のオフセット 43 にゼロのバイトがあり、そこで応答が終わっています。それ以降は無視しました
@posix palvane: empty: the answer is empty
@windows palvane: empty: 応答が空です
@end
@input
get version
get utf8
get 204
notify 400
get lower
get error500
get 500
get 311
get warned
get entries
get fewlevels
get morelevels
get longone
get nocharset
get lowername
get eucjp
get xutf8
get junk
get unterminated
get nocrlf
get trailing
get zero
get empty
exit
@output
* palvane ver 1.0 *
shiori: shiori.dll
version: 1.0.0
craftman: No Content
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>1.0.0
>日本語
>204 No Content
>400 Bad Request
>日本語
>No Content
>oops
>No Content
>abc
>abc
>abc
>abc
>abc
>err
>err
>abc
>abc
>No Content
>No Content
>No Content
>No Content
>No Content
>No Content
>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

* SHIORIを破棄しました *
