#!/usr/bin/env python3
"""Prints the benchmark table from Google Benchmark's JSON and the measurements
that scripts/bench takes in separate processes (KEY=VALUE arguments)."""
import json
import sys


def main():
    runs = json.load(open(sys.argv[1]))["benchmarks"]
    extra = dict(arg.split("=", 1) for arg in sys.argv[2:])
    ns = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}

    def cpu(name):
        for run in runs:
            if run["name"] == name:
                return run["cpu_time"] * ns[run["time_unit"]], run["real_time"] * ns[run["time_unit"]]
        raise KeyError(name)

    rows = []

    def row(what, value, target="", ok=None):
        mark = "" if ok is None else ("yes" if ok else "NO")
        rows.append((what, value, target, mark))

    host, host_real = cpu("BM_HostSmall")
    raw, raw_real = cpu("BM_RawSmall")
    row("small exchange through CShiori::request", f"{host:.0f} ns ({host_real:.0f} ns wall)")
    row("same bytes, raw call of the module", f"{raw:.0f} ns ({raw_real:.0f} ns wall)")
    row("host overhead per small exchange", f"{host - raw:.0f} ns", "<= 2000 ns", host - raw <= 2000)

    per_byte = {}
    for size, label in [(64 << 10, "64 KiB"), (1 << 20, "1 MiB"), (16 << 20, "16 MiB"), (64 << 20, "64 MiB")]:
        t, wall = cpu(f"BM_HostScale/{size}/real_time")
        per_byte[size] = t / size
        row(f"exchange, Value of {label}", f"{t / size:.2f} ns/B ({wall / size:.2f} ns/B wall)")
    ratio = per_byte[64 << 20] / per_byte[64 << 10]
    row("time per byte, 64 MiB / 64 KiB", f"{ratio:.2f}x", "<= 1.25x", ratio <= 1.25)
    row("time per byte at 64 MiB", f"{per_byte[64 << 20]:.2f} ns/B", "<= 8 ns/B", per_byte[64 << 20] <= 8)
    peak = float(extra["peak_ratio"])
    row("peak memory growth, 64 MiB Value", f"{peak:.2f}x N (process peak {extra['peak_rss_mib']} MiB)",
        "<= 6x", peak <= 6)

    lines = int(extra["lines"])
    busy = float(extra["user_s"]) + float(extra["sys_s"])
    wall = float(extra["wall_s"]) - 1.0  # the program sleeps 1 s before it exits
    row(f"scripted: {lines} get lines, CPU time", f"{lines / busy:,.0f} lines/s", ">= 100,000", lines / busy >= 100000)
    row("scripted: wall time less the 1 s exit pause", f"{lines / wall:,.0f} lines/s (peak RSS {extra['script_rss_mib']} MiB)")

    session_lines, typed = int(extra["session_lines"]), int(extra["session_typed"])
    check_busy = float(extra["check_user_s"]) + float(extra["check_sys_s"])
    check_wall = float(extra["check_wall_s"])
    row(f"--check, a {session_lines:,}-line session, CPU time",
        f"{session_lines / check_busy:,.0f} lines/s ({typed / check_busy:,.0f} typed lines/s)")
    row("--check, wall time", f"{session_lines / check_wall:,.0f} lines/s ({check_wall * 1000:.0f} ms)")

    for name, label in [("BM_Tokenizer", "tokenizer"), ("BM_RequestAnalyze/one_value", "RequestAnalyze, one Value"),
                        ("BM_RequestAnalyze/many_headers", "RequestAnalyze, many headers")]:
        small = cpu(f"{name}/{1 << 20}/real_time")[0] / (1 << 20)
        large = cpu(f"{name}/{16 << 20}/real_time")[0] / (16 << 20)
        row(f"{label}, 1 MiB / 16 MiB", f"{small:.2f} / {large:.2f} ns/B ({large / small:.2f}x)", "linear")

    widths = [max(len(r[i]) for r in rows + [("measure", "result", "target", "met")]) for i in range(4)]
    header = ("measure", "result", "target", "met")
    print("| " + " | ".join(h.ljust(w) for h, w in zip(header, widths)) + " |")
    print("|" + "|".join("-" * (w + 2) for w in widths) + "|")
    for r in rows:
        print("| " + " | ".join(c.ljust(w) for c, w in zip(r, widths)) + " |")


if __name__ == "__main__":
    main()
