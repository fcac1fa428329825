# a recording that Ctrl+C or a closed window ended (a ">" alone on its last line) replays as it ended: the module unloaded, and no farewell; a file of typed lines without the banner ends as the end of input does (see session_file_name_outside_code_page)
@args --replay s.txt
@module recorder shiori.dll
@log-has recorder.log 756e6c6f61640a
@file s.txt
* palvane ver 1.0 *
shiori: shiori.dll
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>get OnTest x
x
>
>
@end
@stderr
@include parts/identity_unanswered.txt
@end
@input
@output
* palvane ver 1.0 *
shiori: shiori.dll
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>get OnTest x
x
>
>
