# header refuses, with a line on stderr, what stays palvane's (Charset, ID, Reference* in any letter case, to set or to remove) and what would break the request (an empty name, a colon in it, a CR typed in the value, which ignores the whole line); nothing is set, and the request goes as ever
@module recorder shiori.dll
@log-has recorder.log 474554205348494f52492f332e300d0a436861727365743a205554462d380d0a53656375726974794c6576656c3a206c6f63616c0d0a49443a204f6e546573740d0a53656e6465723a2070616c76616e650d0a0d0a
@stderr
@include parts/identity_unanswered.txt
@posix palvane: "Charset" stays palvane's: the request line, Charset, ID and Reference* are composed for each request
@windows palvane: "Charset" は変えられません。リクエスト行・Charset・ID・Reference* は palvane がリクエストごとに組み立てます
@posix palvane: "charset" stays palvane's: the request line, Charset, ID and Reference* are composed for each request
@windows palvane: "charset" は変えられません。リクエスト行・Charset・ID・Reference* は palvane がリクエストごとに組み立てます
@posix palvane: "ID" stays palvane's: the request line, Charset, ID and Reference* are composed for each request
@windows palvane: "ID" は変えられません。リクエスト行・Charset・ID・Reference* は palvane がリクエストごとに組み立てます
@posix palvane: "Reference0" stays palvane's: the request line, Charset, ID and Reference* are composed for each request
@windows palvane: "Reference0" は変えられません。リクエスト行・Charset・ID・Reference* は palvane がリクエストごとに組み立てます
@posix palvane: "" is no header name: a name is not empty and holds no blank, colon, CR, LF or NUL
@windows palvane: "" はヘッダ名にできません。名前は空でなく、空白・コロン・CR・LF・NUL を含みません
@posix palvane: "A:B" is no header name: a name is not empty and holds no blank, colon, CR, LF or NUL
@windows palvane: "A:B" はヘッダ名にできません。名前は空でなく、空白・コロン・CR・LF・NUL を含みません
@posix palvane: the line holds a CR, LF or zero byte, which would break the lines of a request, so it is ignored
@windows palvane: 行に CR・LF・ゼロのバイトがあり、リクエストの行が崩れるため無視しました
@posix palvane: "Charset" stays palvane's: the request line, Charset, ID and Reference* are composed for each request
@windows palvane: "Charset" は変えられません。リクエスト行・Charset・ID・Reference* は palvane がリクエストごとに組み立てます
@end
@input
header Charset UTF-8
header charset UTF-8
header ID OnBoot
header Reference0 a
header "" x
header A:B x
header X aY: b
header Charset
header
get OnTest
exit
@output
* palvane ver 1.0 *
shiori: shiori.dll
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>>>>>>>>>>No Content
>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

* SHIORIを破棄しました *
