# Ctrl+C while the module is stuck: palvane waits its fixed time, then ends without the unload and says so
@module slow shiori.dll
@signal INT busy\n
@posix @status -2
@windows @status 0
@log-lacks slow.log 756e6c6f61640a
@stderr
palvane: waiting up to 5 s for the module's call to return, then unloading it
palvane: the module's request export (request ID "stuck") has not returned after 2 seconds
palvane: the module's call did not return: ending without calling its unload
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
