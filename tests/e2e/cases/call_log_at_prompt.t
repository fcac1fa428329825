# with --log, what waits in memory is written once palvane waits for input: killed at the prompt (SIGKILL, which nothing can catch), the log still holds every call, the last answer included
@only posix
@args --log calls.log
@module table shiori.dll
@when 1.0.0\n> :: signal KILL
@status -9
@mask \d{4}-\d\d-\d\d\x20\d\d:\d\d:\d\d\.\d{3} TIME
@mask \d+\x20us, N us,
# the identity questions, as call_log shows them
@mask (?s)\A.*\n(?=TIME\x20request\n>\x20GET\x20SHIORI/3.0\n>\x20Charset:\x20Shift_JIS\n>\x20SecurityLevel:\x20local\n>\x20ID:\x20version) EARLIER\n
@after calls.log utf8
EARLIER
TIME request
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
@end
@input
get version
@output
* palvane ver 1.0 *
shiori: shiori.dll
version: 1.0.0
craftman: No Content
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>1.0.0
>