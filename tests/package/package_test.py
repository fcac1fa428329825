#!/usr/bin/env python3
"""Makes this build's release package with cpack, unpacks it with unzip, checks
what it holds, and runs the packaged program on the packaged example folder
through the transcript runner (the case names the example with @example)."""
import argparse
import glob
import os
import subprocess
import sys
import tempfile

# What the zip holds below its top folder; nothing else may be there.
CONTENTS = {
    "palvane.exe",
    "README.md",
    "LICENSE",
    "examples/ghost/boot.txt",
    "examples/ghost/descript.txt",
    "examples/ghost/sample.dll",
    "examples/ghost/tests/greeting.txt",
    "examples/ghost/tests/identity.txt",
}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cpack", required=True)
    parser.add_argument("--config", required=True)
    parser.add_argument("--transcript", required=True)
    parser.add_argument("--emulator", default="")
    parser.add_argument("case")
    opts = parser.parse_args()

    with tempfile.TemporaryDirectory(prefix="palvane-package-") as tmp:
        subprocess.run([opts.cpack, "--config", opts.config, "-B", tmp],
                       check=True, stdout=subprocess.DEVNULL)
        zips = glob.glob(os.path.join(tmp, "*.zip"))
        if len(zips) != 1:
            return fail(f"expected one zip, found {zips}")
        names = subprocess.run(["unzip", "-Z1", zips[0]], check=True, capture_output=True,
                               text=True).stdout.split()
        top = os.path.splitext(os.path.basename(zips[0]))[0]
        files = {n[len(top) + 1:] for n in names if not n.endswith("/")}
        if any(not n.startswith(top + "/") for n in names) or files != CONTENTS:
            return fail(f"the zip holds {sorted(names)}")

        unpacked = os.path.join(tmp, "unpacked")
        subprocess.run(["unzip", "-q", zips[0], "-d", unpacked], check=True)
        root = os.path.join(unpacked, top)
        run = subprocess.run([sys.executable, opts.transcript,
                              "--program", os.path.join(root, "palvane.exe"),
                              "--example", os.path.join(root, "examples", "ghost"),
                              "--fixtures", tmp, "--platform", "windows",
                              "--emulator", opts.emulator, opts.case])
        return run.returncode


def fail(message):
    print("FAIL: " + message)
    return 1


if __name__ == "__main__":
    sys.exit(main())
