# --record writes the session as the screen shows it, in UTF-8 with LF line ends on every build: standard output with each typed line after its prompt, the trace's "> " lines and an answer starting with ">" as they are, the trace's time and size line as a pattern that later runs match; at the end of input the prompt stands alone; stdout itself is unchanged
@args --record s.txt
@include parts/record_in_copy.txt
@module recorder shiori.dll
@mask \d+\x20us, N us,
@after s.txt utf8
* palvane ver 1.0 *
shiori: shiori.dll
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>get OnTest ">answer"
>answer
> help
>trace on
>get OnTest x
> GET SHIORI/3.0
> Charset: UTF-8
> SecurityLevel: local
> ID: OnTest
> Reference0: x
> Sender: palvane
> 
< SHIORI/3.0 200 OK
< Charset: UTF-8
< Value: x
< 
= * us, * bytes (glob)
x
>trace off
>
　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

* SHIORIを破棄しました *
@end
@stderr
@include parts/record_in_copy_stderr.txt
@include parts/identity_unanswered.txt
@posix palvane: the line begins with a space, so it is ignored; a command starts the line
@windows palvane: 行頭に空白があるため無視しました。コマンドは行頭から書きます
@posix palvane: trace on: every exchange with the module is shown
@windows palvane: trace on: モジュールとのやり取りを表示します
@posix palvane: trace off
@windows palvane: trace off: 表示をやめます
@end
@input
get OnTest ">answer"
 help
trace on
get OnTest x
trace off
@output
* palvane ver 1.0 *
shiori: shiori.dll
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>>answer
>>>> GET SHIORI/3.0
> Charset: UTF-8
> SecurityLevel: local
> ID: OnTest
> Reference0: x
> Sender: palvane
> 
< SHIORI/3.0 200 OK
< Charset: UTF-8
< Value: x
< 
= N us, 47 bytes
x
>>　　　 ∧＿∧
　　　（　´∀｀ ）
　　　（　つ　ﾏﾀﾈｰ!!　またね！☆
　 　) ) ）　ＢＹＥ！
　 （＿_)＿)　ﾉｼ ﾉｼ
～～～～～～～～～～～～～～～
さようなら…ＳＥＥ ＹＯＵ！ﾉｼ

* SHIORIを破棄しました *
