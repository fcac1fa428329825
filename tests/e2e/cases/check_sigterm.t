# SIGTERM, as a CI job's timeout sends it, to a check running two sessions at once: the one still running is ended with what its module started, what finished is reported, the JUnit file is written, no scratch folder stays, and the status is 128 + the signal
@only posix
@args --check -j 2 --junit r.xml a.txt b.txt
@module slow shiori.dll
@signal TERM ok a.txt
@status 143
@include parts/check_ended_by_signal.txt
