# a recording of a module that prints to standard output checks as recorded: the record module_stdout_record.t makes, the module's lines in their places, counted as lines printed so that one that starts with ">" is not taken for a typed line
@args --check s.txt
@module printer shiori.dll
@mask \(\d+\x20ms\) (N ms)
@file s.txt
@include parts/module_stdout_session.txt
@end
@input
@output
ok s.txt (N ms)
1 passed, 0 failed
