#!/usr/bin/env python3
"""Runs palvane and the floor program on the same inputs and the same echo
module and prints one Markdown row per kind of work: palvane, the floor, the
ratio and the target. CPU time (user + system, from wait4) is the judge, since
the machine is shared; peak memory is the process's peak resident size.

Usage: side_by_side.py BUILD NAME PALVANE FLOOR MODULE SJIS_MODULE [RUNNER...]
RUNNER (say, wine) goes before both programs; BUILD names the row set, NAME a
scratch folder for inputs and outputs; SJIS_MODULE is the same module
answering in Shift_JIS, for a start-up row of its own."""
import os
import subprocess
import sys

MIB = 1 << 20


def run(command, stdin_path, stdout_path):
    """(cpu seconds, peak KiB) of one run; fails loudly on a bad exit."""
    with open(stdin_path, "rb") as stdin, open(stdout_path, "wb") as stdout:
        process = subprocess.Popen(command, stdin=stdin, stdout=stdout, stderr=subprocess.DEVNULL)
        _, status, usage = os.wait4(process.pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"side_by_side: {command} ended with {status}")
    return usage.ru_utime + usage.ru_stime, usage.ru_maxrss


def write_input(path, lines):
    """Written by a child process: a large line made here would raise this
    process's peak, which every program started later inherits as its own."""
    pid = os.fork()
    if pid == 0:
        with open(path, "wb") as f:
            for line in lines():
                f.write(line)
                f.write(b"\n")
        os._exit(0)
    os.waitpid(pid, 0)
    return path


def task_clock_ms(command, stdin_path, runs):
    """Mean CPU time of `runs` runs, by perf stat, which adds nothing of its own."""
    with open(stdin_path, "rb") as stdin:
        result = subprocess.run(["perf", "stat", "-x,", "-e", "task-clock", "-r", str(runs)] + command,
                                stdin=stdin, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                text=True, check=True)
    for line in result.stderr.splitlines():
        if "task-clock" in line:
            return float(line.split(",")[0])
    sys.exit("side_by_side: no task-clock from perf stat")


class Bench:
    def __init__(self, scratch, palvane, floor, module, runner):
        self.scratch = scratch
        self.programs = {"palvane": runner + [palvane, module], "floor": runner + [floor, module]}

    def both(self, name, lines):
        """CPU seconds and peak KiB of each program on the same input; `lines`
        is a function that gives the lines one by one."""
        path = write_input(os.path.join(self.scratch, name + ".in"), lines)
        return {program: run(command, path, os.path.join(self.scratch, f"{name}.{program}.out"))
                for program, command in self.programs.items()}


def instructions(command, stdin_path, scratch):
    """Instructions of one run, counted by callgrind."""
    out = os.path.join(scratch, "callgrind.out")
    run(["valgrind", "--tool=callgrind", "--callgrind-out-file=" + out] + command,
        stdin_path, os.devnull)
    with open(out) as f:
        for line in f:
            if line.startswith("summary:") or line.startswith("totals:"):
                return int(line.split()[1])
    sys.exit("side_by_side: no count from callgrind")


def per_line(bench, name, line, lines):
    """Instructions per scripted line: the difference of a run of 2 x `lines`
    lines and one of `lines`, so start-up drops out."""
    counts = {}
    for n in (lines, 2 * lines):
        path = write_input(os.path.join(bench.scratch, f"count-{name}-{n}.in"),
                           lambda: (line for _ in range(n)))
        for program, command in bench.programs.items():
            counts[program, n] = instructions(command, path, bench.scratch)
    return {p: (counts[p, 2 * lines] - counts[p, lines]) / lines for p in bench.programs}


def row(work, palvane, floor, ratio, target, met):
    mark = "" if met is None else ("yes" if met else "NO")
    print(f"| {work} | {palvane} | {floor} | {ratio} | {target} | {mark} |")


def main():
    build, scratch, palvane, floor, module, sjis_module, *runner = sys.argv[1:]
    os.makedirs(scratch, exist_ok=True)
    bench = Bench(scratch, palvane, floor, module, runner)
    native = not runner
    print(f"\n{build}:\n")
    print("| work | palvane | floor | palvane / floor | target | met |")
    print("|---|---|---|---|---|---|")

    lines = 1_000_000 if native else 200_000
    r = bench.both("scripted", lambda: (b"get OnX abc" for _ in range(lines)))
    p, f = (lines / r[k][0] for k in ("palvane", "floor"))
    ratio = f / p
    target = "<= 4x CPU" + (", >= 1M lines/s" if native else "")
    row(f"{lines:,} lines `get OnX abc`, piped, to a file", f"{p / 1e3:,.0f}k lines/s",
        f"{f / 1e3:,.0f}k lines/s", f"{ratio:.1f}x", target, ratio <= 4 and (not native or p >= 1e6))

    if native:
        kib = b"x" * 1024
        for work, name, line, count in (
                ("instructions a scripted line `get OnQuiet a b` (callgrind)", "plain",
                 b"get OnQuiet a b", 10_000),
                ("instructions a line with 3 References of 1 KiB (callgrind)", "refs",
                 b"get OnX " + kib + b" " + kib + b" " + kib, 1_000)):
            i = per_line(bench, name, line, count)
            ratio = i["palvane"] / i["floor"]
            row(work, f"{i['palvane']:,.0f}", f"{i['floor']:,.0f}", f"{ratio:.1f}x", "<= 3x",
                ratio <= 3)

    per_byte = {}
    for what, make in (("Reference0", lambda n: b"get OnX " + b"a" * n),
                       ("Value (ASCII)", lambda n: b"get ascii " + str(n).encode()),
                       ("Value (Japanese)", lambda n: b"get scale " + str(n).encode())):
        for size, count in ((64 << 10, 1024), (64 * MIB, 1)):
            slug = "".join(c for c in what if c.isalnum())
            r = bench.both(f"{slug}-{size}", lambda: (make(size) for _ in range(count)))
            ns = {k: r[k][0] * 1e9 / (size * count) for k in r}
            peak = {k: r[k][1] * 1024 / size for k in r}
            per_byte[what, size] = ns
            label = f"{what} of {size // 1024} KiB x {count}" if count > 1 else f"{what} of {size // MIB} MiB"
            if count > 1:
                row(label, f"{ns['palvane']:.1f} ns/B", f"{ns['floor']:.1f} ns/B",
                    f"{ns['palvane'] / ns['floor']:.1f}x", "", None)
                continue
            limit = 4 if what == "Reference0" else 2
            row(label, f"{ns['palvane']:.1f} ns/B", f"{ns['floor']:.1f} ns/B",
                f"{ns['palvane'] / ns['floor']:.1f}x", "<= 2x", ns["palvane"] <= 2 * ns["floor"])
            row(f"{what} of {size // MIB} MiB, peak memory / size", f"{peak['palvane']:.1f}x",
                f"{peak['floor']:.1f}x", f"{peak['palvane'] / peak['floor']:.1f}x",
                f"<= {limit}x the size", peak["palvane"] <= limit)
        growth = {k: per_byte[what, 64 * MIB][k] / per_byte[what, 64 << 10][k] for k in ns}
        row(f"{what}: per byte at 64 MiB / at 64 KiB", f"{growth['palvane']:.1f}x",
            f"{growth['floor']:.1f}x", "", "<= 1.5x", growth["palvane"] <= 1.5)

    # Start-up: palvane to its first prompt (its four identity questions
    # included) and on to its end at the end of input, the floor asking the
    # same four questions and printing their answers; once with the module
    # that answers in UTF-8, once with the one that answers in Shift_JIS.
    runs = 20 if native else 5
    palvane_in = write_input(os.path.join(scratch, "startup.in"), lambda: [])
    floor_in = write_input(os.path.join(scratch, "startup.floor.in"), lambda: [
        b"get " + probe for probe in (b"version", b"ownerghostname", b"craftman", b"craftmanw")])
    for charset, path in (("UTF-8", module), ("Shift_JIS", sjis_module)):
        programs = {"palvane": runner + [palvane, path], "floor": runner + [floor, path]}
        p = task_clock_ms(programs["palvane"], palvane_in, runs)
        f = task_clock_ms(programs["floor"], floor_in, runs)
        row(f"start-up, a module answering in {charset}, CPU", f"{p:.2f} ms", f"{f:.2f} ms",
            f"{p / f:.1f}x", "<= 2x" if charset != "UTF-8" else "",
            p <= 2 * f if charset != "UTF-8" else None)
        if native:
            p = instructions(programs["palvane"], palvane_in, scratch)
            f = instructions(programs["floor"], floor_in, scratch)
            row(f"start-up, a module answering in {charset}, instructions (callgrind)",
                f"{p:,}", f"{f:,}", f"{p / f:.1f}x", "", None)


if __name__ == "__main__":
    main()
