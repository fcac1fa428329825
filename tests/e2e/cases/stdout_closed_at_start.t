# started with standard output closed, palvane writes into the null device, never into the file the module opens first
@only posix
@start stdout-closed
@module recorder shiori.dll
@log-has recorder.log 756e6c6f61640a
@log-lacks recorder.log 5348494f5249e38292e8aaade381bfe8bebce381bfe381bee38197e3819f
@stderr
@include parts/identity_unanswered.txt
@end
@input
get OnEcho hello
exit
@output
