# Ctrl+C while the module is stuck: palvane waits its fixed time, then ends without the unload and says so
@module slow shiori.dll
@signal INT busy\n
@posix @status -2
# Windows ends a process on Ctrl+C with STATUS_CONTROL_C_EXIT (0xC000013A), which Wine hands on as 0x3A
@windows @status 58
@log-lacks slow.log 756e6c6f61640a
@stderr
@posix palvane: waiting up to 5 s for the module's call to return, then unloading it
@windows palvane: モジュールの呼び出しが戻るのを最大 5 秒待ってから unload します
@posix palvane: the module's request export (request ID "stuck") has not returned after 2 seconds
@windows palvane: モジュールの request 関数（ID "stuck" のリクエスト）が 2 秒たっても戻りません
@posix palvane: the module's call did not return: ending without calling its unload
@windows palvane: モジュールの呼び出しが戻りません。unload を呼ばずに終了します
@end
@input
get stuck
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
