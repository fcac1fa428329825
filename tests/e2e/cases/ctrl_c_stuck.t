# Ctrl+C while the module is stuck: palvane waits its fixed time, then ends without the unload and says so
@module slow shiori.dll
@signal INT busy\n
@posix @status -2
# Windows ends a process on Ctrl+C with STATUS_CONTROL_C_EXIT (0xC000013A), which Wine hands on as 0x3A
@windows @status 58
@log-lacks slow.log 756e6c6f61640a
@include parts/stuck_request_ctrl_c.txt
