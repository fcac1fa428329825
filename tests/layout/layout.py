#!/usr/bin/env python3
"""The source tree keeps the shape the README gives it: every folder of src/
has its row in the folder table, a folder includes only the folders that the
dependency rule puts below it, and no two files need each other (a file and
its _posix or _win32 part count as one)."""
import os
import re
import sys

root = sys.argv[1]
src = os.path.join(root, "src")
with open(os.path.join(root, "README.md"), encoding="utf-8") as f:
    readme = f.read()

problems = []

# "Dependencies point one way: a → b → c, and a → d → c." Each chain lets a
# folder use every folder after it.
rule = re.search(r"Dependencies point one way: (.*?)\.\s", readme, re.S)
if not rule:
    sys.exit("layout: the README states no dependency rule")
below = {}
for chain in re.split(r",\s*and\s*|,\s*", " ".join(rule.group(1).split())):
    names = [name.strip() for name in chain.split("→")]
    for i, name in enumerate(names):
        below.setdefault(name, set()).update(names[i + 1:])
changed = True
while changed:  # the rule is transitive
    changed = False
    for name, under in below.items():
        more = set().union(*(below.get(u, set()) for u in under)) - under
        if more:
            under |= more
            changed = True

folders = sorted(d for d in os.listdir(src) if os.path.isdir(os.path.join(src, d)))
needs = {}
for folder in folders:
    if f"| `src/{folder}/` |" not in readme:
        problems.append(f"src/{folder}/ has no row in the README's folder table")
    if folder not in below:
        problems.append(f"src/{folder}/ is not in the README's dependency rule")
    for name in sorted(os.listdir(os.path.join(src, folder))):
        if not name.endswith((".h", ".cpp", ".c")):
            continue
        with open(os.path.join(src, folder, name), encoding="utf-8") as f:
            included = re.findall(r'^#include "([^"]+)"', f.read(), re.M)
        unit = re.sub(r"_(posix|win32)$", "", f"{folder}/{os.path.splitext(name)[0]}")
        for path in included:
            other = path.split("/")[0]
            if other != folder and other not in below.get(folder, ()):
                problems.append(f"src/{folder}/{name} includes {path}, against the dependency rule")
            needs.setdefault(unit, set()).add(os.path.splitext(path)[0])

for unit, used in sorted(needs.items()):
    for other in sorted(used):
        if other != unit and unit in needs.get(other, ()) and unit < other:
            problems.append(f"{unit} and {other} need each other")

for problem in problems:
    print("layout:", problem)
sys.exit(1 if problems else 0)
