# a second Ctrl+C while palvane waits for the busy module ends it at once, saying that unload was not called
# Wine delivers no second Ctrl+C to a process while the first is at work, whatever the
# program does, so the Windows build's second Ctrl+C is not shown here
@only posix
@module slow shiori.dll
@signal INT busy\n
@signal INT then unloading it\n
@status -2
@log-lacks slow.log 756e6c6f61640a
@log-lacks slow.log 657869742d74696d6520636f6465
@stderr
palvane: waiting up to 5 s for the module's call to return, then unloading it
palvane: ended at once: the module's unload was not called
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
