# the close event (SIGHUP) while typed lines wait behind a busy request: the request under way ends, none of the waiting ones starts, and the module is unloaded
@only posix
@module slow shiori.dll
@signal HUP busy\n
@status -1
@log-has slow.log 7265717565737420736c6f770a756e6c6f61640a
@log-lacks slow.log 7265717565737420610a
@input
get slow
get a
get b
get c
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
