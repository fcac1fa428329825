#!/usr/bin/env python3
"""Records a session of N `get` lines of the sample module and its `exit`,
then prints the CPU of `--check` of it (the checking palvane and its child
together, from wait4) beside a scripted run of the same typed lines: the
least the check has to do. The best of three runs of each.

Usage: check_vs_scripted.py PALVANE GHOST_FOLDER N"""
import os
import subprocess
import sys


def cpu(command, folder, stdin=None):
    with open(os.devnull, "wb") as devnull:
        process = subprocess.Popen(command, cwd=folder, stdout=devnull, stderr=devnull,
                                   stdin=subprocess.PIPE if stdin else subprocess.DEVNULL)
        if stdin:
            process.stdin.write(stdin)
            process.stdin.close()
        _, _, usage = os.wait4(process.pid, 0)
    return usage.ru_utime + usage.ru_stime


def main():
    palvane, ghost, n = sys.argv[1], sys.argv[2], int(sys.argv[3])
    session = os.path.abspath(os.path.join(ghost, "..", "bench-session.txt"))
    typed = ("get OnBench hello world\n" * n + "exit\n").encode()
    subprocess.run([palvane, "--record", session], input=typed, cwd=ghost,
                   stdout=subprocess.DEVNULL, check=True)
    with open(session, encoding="utf-8") as f:
        lines = sum(1 for _ in f)
    check = min(cpu([palvane, "--check", session], ghost) for _ in range(3))
    scripted = min(cpu([palvane], ghost, typed) for _ in range(3))
    print(f"== --check of a {lines:,}-line session ({n + 1:,} typed): "
          f"{lines / check:,.0f} session lines/s CPU, {(n + 1) / check:,.0f} typed lines/s; "
          f"a scripted run of its typed lines: {(n + 1) / scripted:,.0f} lines/s; "
          f"check / scripted CPU {check / scripted:.1f}x")


if __name__ == "__main__":
    main()
