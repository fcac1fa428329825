# with --log, Ctrl+C while the module is stuck in a request: what waits in memory is written before the process ends, the stuck request last
@args --log calls.log
@module slow shiori.dll
@signal INT busy\n
@posix @status -2
# Windows ends a process on Ctrl+C with STATUS_CONTROL_C_EXIT (0xC000013A), which Wine hands on as 0x3A
@windows @status 58
@mask \d{4}-\d\d-\d\d\x20\d\d:\d\d:\d\d\.\d{3} TIME
# every call before, as call_log shows them
@mask (?s)\A.*\n(?=TIME\x20request\n>\x20GET\x20SHIORI/3.0\n>\x20Charset:\x20UTF-8\n>\x20SecurityLevel:\x20local\n>\x20ID:\x20stuck) EARLIER\n
@after calls.log utf8
EARLIER
TIME request
> GET SHIORI/3.0
> Charset: UTF-8
> SecurityLevel: local
> ID: stuck
> Sender: palvane
> 
@end
@include parts/stuck_request_ctrl_c.txt
