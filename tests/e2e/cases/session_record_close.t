# a recording ended by closing the terminal (SIGHUP) ends as one ended by Ctrl+C: with the prompt alone on its line, and nothing after it
@only posix
@args --record s.txt
@include parts/record_in_copy.txt
@module recorder shiori.dll
@when 表示されます *\n> :: type get OnTest x
@signal HUP x\n>
@status -1
@after s.txt utf8
* palvane ver 1.0 *
shiori: shiori.dll
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>get OnTest x
x
>
@end
@stderr
@include parts/record_in_copy_stderr.txt
@include parts/identity_unanswered.txt
@end
@input
@output
* palvane ver 1.0 *
shiori: shiori.dll
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>x
>