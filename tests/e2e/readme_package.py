#!/usr/bin/env python3
"""Keeps the README's recipe for the Windows release zip true.

The ```sh block that makes the zip (English and Japanese alike) runs as
written in a copy of the sources, as a fresh clone would be: it must build
the zip it names, holding palvane.exe, the README, the license and the sample
ghost, and no test program.

  readme_package.py SOURCE_DIR
"""
import glob
import os
import subprocess
import sys
import tempfile
import zipfile

from readme_ci import copy_source, without_comments


def recipes(readme):
    """The ```sh blocks that build the package target."""
    found, block = [], None
    for line in readme.splitlines():
        if block is None:
            if line.strip() == "```sh":
                block = []
        elif line.startswith("```"):
            if any("--target package" in l for l in block):
                found.append("\n".join(block) + "\n")
            block = None
        else:
            block.append(line)
    return found


def main():
    source = os.path.abspath(sys.argv[1])
    with open(os.path.join(source, "README.md"), encoding="utf-8") as f:
        found = recipes(f.read())
    if len(found) != 2 or without_comments(found[0]) != without_comments(found[1]):
        print(f"FAIL: the README should give one package recipe in each language, alike: {found}")
        return 1
    with tempfile.TemporaryDirectory(prefix="palvane-package-") as root:
        copy_source(source, root)
        for command in without_comments(found[0]):
            done = subprocess.run(command, shell=True, cwd=root, capture_output=True, text=True)
            if done.returncode != 0:
                print(f"FAIL: {command}\n{done.stdout}{done.stderr}")
                return 1
        zips = glob.glob(os.path.join(root, "build", "*", "palvane-*-win32.zip"))
        if len(zips) != 1:
            print(f"FAIL: the recipe made {zips}, not one zip")
            return 1
        names = zipfile.ZipFile(zips[0]).namelist()
        wanted = ["palvane.exe", "README.md", "LICENSE", "examples/ghost/sample.dll"]
        missing = [w for w in wanted if not any(n.endswith("/" + w) for n in names)]
        tests = [n for n in names if n.endswith("_tests.exe")]
        built = os.listdir(os.path.dirname(zips[0]))
        if missing or tests or "tests" in built:
            print(f"FAIL: missing {missing}, test programs {tests}, build {built}")
            return 1
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
