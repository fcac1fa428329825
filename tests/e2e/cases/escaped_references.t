# a Reference written $'…' is sent with its escapes read (\xHH, \t, \\, \', \uHHHH and a surrogate pair, none at all); the ID stays as typed; a $' token that does not end with ' (a blank inside) is sent as written, with a hint; an unknown or malformed escape, and CR, LF or a zero in any form, send nothing and say why
@module recorder shiori.dll
@log-has recorder.log 49443a204f6e4573630d0a5265666572656e6365303a20706c61696e0d0a5265666572656e6365313a206101620d0a5265666572656e6365323a206309640d0a5265666572656e6365333a205c270d0a5265666572656e6365343a20e38182f09f98800d0a5265666572656e6365353a200d0a53656e646572
@log-has recorder.log 49443a204f6e4f70656e0d0a5265666572656e6365303a202427610d0a5265666572656e6365313a2062270d0a
@log-has recorder.log 49443a2024274f6e4964270d0a5265666572656e6365303a20780d0a
@log-lacks recorder.log 49443a204f6e52656675736564
@stderr
@include parts/identity_unanswered.txt
@posix palvane: $'a begins with $' but does not end with ', so it was sent as written; a blank inside $'…' is written \x20
@windows palvane: $'a は $' で始まりますが ' で終わっていないため、書いたとおりに送りました。$'…' の中の空白は \x20 と書きます
@posix palvane: unknown escape \q in $'\q'; $'…' knows \xHH, \uHHHH, \t, \\ and \'. Nothing was sent
@windows palvane: $'\q' の \q は知らないエスケープです。$'…' で使えるのは \xHH・\uHHHH・\t・\\・\' です。何も送っていません
@posix palvane: cannot read \x80 in $'\x80': \x takes two hex digits up to 7f (\u for more), \u four, a high surrogate its low one after it, and a ' inside is written \'. Nothing was sent
@windows palvane: $'\x80' の \x80 を読めません。\x には 7f までの 16 進 2 桁（それより上は \u）、\u には 4 桁が要り、上位サロゲートのあとには下位サロゲートが続きます。中の ' は \' と書きます。何も送っていません
@posix palvane: cannot read ' in $'it's': \x takes two hex digits up to 7f (\u for more), \u four, a high surrogate its low one after it, and a ' inside is written \'. Nothing was sent
@windows palvane: $'it's' の ' を読めません。\x には 7f までの 16 進 2 桁（それより上は \u）、\u には 4 桁が要り、上位サロゲートのあとには下位サロゲートが続きます。中の ' は \' と書きます。何も送っていません
@posix palvane: \n in $'\n' cannot be sent: CR and LF would end a line of the request, a zero would end the request there. Nothing was sent
@windows palvane: $'\n' の \n は送れません。CR と LF はリクエストの行を、ゼロはリクエストをそこで終わらせてしまいます。何も送っていません
@posix palvane: \u000A in $'\u000A' cannot be sent: CR and LF would end a line of the request, a zero would end the request there. Nothing was sent
@windows palvane: $'\u000A' の \u000A は送れません。CR と LF はリクエストの行を、ゼロはリクエストをそこで終わらせてしまいます。何も送っていません
@posix palvane: \x00 in $'\x00' cannot be sent: CR and LF would end a line of the request, a zero would end the request there. Nothing was sent
@windows palvane: $'\x00' の \x00 は送れません。CR と LF はリクエストの行を、ゼロはリクエストをそこで終わらせてしまいます。何も送っていません
@end
@input
get OnEsc plain $'a\x01b' $'c\td' $'\\\'' $'\u3042\uD83D\uDE00' $''
notify OnOpen $'a b'
get $'OnId' x
get OnRefused ok $'\q'
get OnRefused $'\x80'
get OnRefused $'it's'
get OnRefused $'\n'
get OnRefused $'\u000A'
get OnRefused $'\x00'
exit
@output
* palvane ver 1.0 *
shiori: shiori.dll
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>plain
>$'a
>x
>>>>>>>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

* SHIORIを破棄しました *
