#!/usr/bin/env python3
"""Checks that every example run in README.md (a fenced block whose first line
is "$ scripts/run") is the run of a transcript case as a terminal shows it:
each typed line right after its prompt, then the output. The case itself runs
in the suite, so the README's example cannot drift from what palvane prints.

  readme_run.py README.md CASE.t
"""
import difflib
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from transcript import Case  # noqa: E402

COMMAND = "$ scripts/run"


def terminal_view(case):
    """The case's output with each typed line echoed after the prompt that read it."""
    typed = case.input.splitlines()
    shown = [COMMAND]
    for line in case.output.split("\n"):
        while line.startswith(">") and typed:
            shown.append(">" + typed.pop(0))
            line = line[1:]
        shown.append(line)
    return "\n".join(shown).rstrip("\n") + "\n"


def example_runs(readme):
    """The fenced blocks that start with the command, as text."""
    blocks, block = [], None
    for line in readme.splitlines():
        if line.startswith("```"):
            if block is not None and block[:1] == [COMMAND]:
                blocks.append("\n".join(block) + "\n")
            block = [] if block is None else None
        elif block is not None:
            block.append(line)
    return blocks


def main():
    readme_path, case_path = sys.argv[1:3]
    with open(readme_path, encoding="utf-8") as f:
        runs = example_runs(f.read())
    expected = terminal_view(Case(case_path, {"posix"}))
    if not runs:
        print(f"FAIL: no block in {readme_path} starts with {COMMAND!r}")
        return 1
    failed = False
    for number, run in enumerate(runs, 1):
        if run != expected:
            failed = True
            print(f"FAIL: example run {number} of {readme_path} differs from {case_path}:")
            print("".join(difflib.unified_diff(expected.splitlines(True), run.splitlines(True),
                                               "transcript", "README")))
    if failed:
        return 1
    print(f"ok: {len(runs)} example runs")
    return 0


if __name__ == "__main__":
    sys.exit(main())
