# Ctrl+C while the module is stuck: palvane waits its fixed time, then ends without the unload and says so; the module's exit-time code (its detach code, static destructors) does not run either
@module slow shiori.dll
@signal INT busy\n
@posix @status -2
# Windows ends a process on Ctrl+C with STATUS_CONTROL_C_EXIT (0xC000013A), which Wine hands on as 0x3A
@windows @status 58
@log-lacks slow.log 756e6c6f61640a
@log-lacks slow.log 657869742d74696d6520636f6465
@include parts/stuck_request_ctrl_c.txt
