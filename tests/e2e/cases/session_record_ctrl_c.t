# a recording ended by Ctrl+C at the prompt ends with that prompt alone on its line, as the screen showed it, and nothing after it; the module was unloaded
@args --record s.txt
@include parts/record_in_copy.txt
@module recorder shiori.dll
@when 表示されます *\n> :: type get OnTest x
@signal INT x\n>
@posix @status -2
@windows @status 58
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