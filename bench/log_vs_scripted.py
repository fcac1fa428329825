#!/usr/bin/env python3
"""Prints the CPU of a scripted run of N `get` lines of the sample module
beside the same run with --log, which writes every call in full to a file:
the best of three runs of each, and the log's size.

Usage: log_vs_scripted.py PALVANE GHOST_FOLDER N"""
import os
import subprocess
import sys
import tempfile


def cpu(command, folder, stdin):
    with open(os.devnull, "wb") as devnull:
        process = subprocess.Popen(command, cwd=folder, stdout=devnull, stderr=devnull,
                                   stdin=subprocess.PIPE)
        process.stdin.write(stdin)
        process.stdin.close()
        _, _, usage = os.wait4(process.pid, 0)
    return usage.ru_utime + usage.ru_stime


def logged(palvane, ghost, typed, log):
    if os.path.exists(log):
        os.remove(log)  # each run starts a log of its own, as appending would grow it
    return cpu([palvane, "--log", log], ghost, typed)


def main():
    palvane, ghost, n = sys.argv[1], sys.argv[2], int(sys.argv[3])
    typed = ("get OnBench hello world\n" * n + "exit\n").encode()
    with tempfile.TemporaryDirectory() as folder:
        log = os.path.join(folder, "calls.log")
        plain = min(cpu([palvane], ghost, typed) for _ in range(3))
        with_log = min(logged(palvane, ghost, typed, log) for _ in range(3))
        size = os.path.getsize(log)
    print(f"== {n:,} scripted lines: {n / plain:,.0f} lines/s CPU; with --log "
          f"{n / with_log:,.0f} lines/s ({size / n:,.0f} bytes of log a line); "
          f"with / without {with_log / plain:.2f}x")


if __name__ == "__main__":
    main()
