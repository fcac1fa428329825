# Ctrl+C while the module is busy: palvane says it waits, the call returns, the module is unloaded, and no answer or further request follows, and its exit-time code runs as its library is released
@module slow shiori.dll
@signal INT busy\n
@posix @status -2
# Windows ends a process on Ctrl+C with STATUS_CONTROL_C_EXIT (0xC000013A), which Wine hands on as 0x3A
@windows @status 58
@log-has slow.log 7265717565737420736c6f770a756e6c6f61640a
@log-lacks slow.log 72657175657374206166746572
@log-has slow.log 756e6c6f61640a657869742d74696d6520636f64650a
@stderr
@posix palvane: waiting up to 5 s for the module's call to return, then unloading it
@windows palvane: モジュールの呼び出しが戻るのを最大 5 秒待ってから unload します
@end
@input
get slow
get after
@output
* palvane ver 1.0 *
shiori: shiori.dll
version: version
ownerghostname: ownerghostname
craftman: craftman
craftmanw: craftmanw
* SHIORIを読み込みました *
* helpと入力すると説明が表示されます *
>busy
