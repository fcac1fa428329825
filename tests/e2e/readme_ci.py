#!/usr/bin/env python3
"""Keeps the README's CI recipe and the example ghost's CI job true.

The README's jobs (the ```yaml blocks, English and Japanese) and the example
job must run the same commands; every package they install must be one that
scripts/setup installs for the native program, and together they must install
all of those. Then, in a temporary folder laid out as the jobs expect
(palvane's sources, copied from the tree under test, in palvane/), the example
job's steps run as written, and the README's after them, with the example
ghost and its built module standing in for the author's ghost/master/. Steps
that use an action, and the `sudo apt-get` ones, are not run.

  readme_ci.py SOURCE_DIR
"""
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

SOURCE = "palvane"              # where both jobs have palvane's sources
AUTHOR_GHOST = "ghost/master"   # the README's module folder
AUTHOR_MODULE_STEP = "make -C ghost/master"

# Packages of scripts/setup that the native program does not need: the Windows
# builds, the tests, benchmarks and fuzzing, and the tools that run them.
NOT_FOR_PROGRAM = {
    "g++-mingw-w64-i686", "wine", "wine32:i386", "g++-mingw-w64-x86-64", "wine64",
    "libgtest-dev", "libgmock-dev", "googletest", "libbenchmark-dev",
    "clang", "libclang-rt-14-dev", "clang-format-14", "valgrind", "time", "unzip", "python3", "locales",
}
# The build uses make; Ninja may be installed too.
OPTIONAL = {"ninja-build"}


class Failure(Exception):
    pass


def yaml_blocks(readme):
    blocks, block = [], None
    for line in readme.splitlines():
        if block is None:
            if line.strip() == "```yaml":
                block = []
        elif line.startswith("```"):
            blocks.append("\n".join(block) + "\n")
            block = None
        else:
            block.append(line)
    return blocks


def without_comments(text):
    """The job's lines without comments (the languages differ only in those)."""
    lines = (re.sub(r"(^|\s)#.*", "", line).rstrip() for line in text.splitlines())
    return [line for line in lines if line]


def steps(job, name):
    """The job's steps as dicts: 'run' or 'uses', with 'working-directory' or
    'with' (the inline map's text) when given. Only the plain form the jobs
    use is read; anything else fails, rather than being skipped unseen."""
    found = []
    for line in without_comments(job):
        item = re.match(r"\s*- (run|uses): (.*)$", line)
        field = re.match(r"\s+(working-directory|with|if): (.*)$", line)
        if item:
            if item.group(2).startswith(("|", ">")):
                raise Failure(f"{name}: a multi-line run step is not read: {line.strip()}")
            found.append({item.group(1): item.group(2)})
        elif field and found:
            found[-1][field.group(1)] = field.group(2)
    if not found:
        raise Failure(f"{name}: no steps")
    return found


def installed_packages(step, name):
    """The packages an apt-get install command of a `sudo` step names."""
    packages = []
    for command in re.split(r"&&|;", step["run"]):
        words = shlex.split(command)
        if words[:1] != ["sudo"] or words[1:2] != ["apt-get"]:
            raise Failure(f"{name}: a sudo step runs something besides apt-get: {command.strip()}")
        if "install" in words:
            packages += [w for w in words[words.index("install") + 1:] if not w.startswith("-")]
    return packages


def setup_packages(source):
    with open(os.path.join(source, "scripts", "setup"), encoding="utf-8") as f:
        listed = re.search(r"^packages=\((.*?)\)", f.read(), re.S | re.M)
    if not listed:
        raise Failure("scripts/setup: no packages=(...) list")
    return set(listed.group(1).split())


def check_packages(packages, setup, name):
    stale = NOT_FOR_PROGRAM - setup
    if stale:
        raise Failure(f"readme_ci.py: NOT_FOR_PROGRAM names packages scripts/setup does not install: {sorted(stale)}")
    needed = setup - NOT_FOR_PROGRAM - OPTIONAL
    unknown = set(packages) - (needed | OPTIONAL)
    missing = needed - set(packages)
    if unknown:
        raise Failure(f"{name}: installs what scripts/setup does not install for the native program: {sorted(unknown)}")
    if missing:
        raise Failure(f"{name}: lacks what the native program needs (scripts/setup installs it): {sorted(missing)}")


def copy_source(source, target):
    """The tree under test as it is, uncommitted edits included."""
    listed = subprocess.run(["git", "-C", source, "ls-files", "-z", "--cached", "--others",
                             "--exclude-standard"], capture_output=True)
    if listed.returncode != 0:
        shutil.copytree(source, target, ignore=lambda folder, names: [
            n for n in names if n == ".git" or (folder == source and n.startswith("build"))])
        return
    for name in set(listed.stdout.decode().split("\0")) - {""}:
        path = os.path.join(source, name)
        if os.path.isfile(path):  # not a file deleted in the tree, nor a submodule
            os.makedirs(os.path.dirname(os.path.join(target, name)), exist_ok=True)
            shutil.copy2(path, os.path.join(target, name))


def run(step, root, name):
    folder = os.path.join(root, step.get("working-directory", "."))
    # As on a fresh runner: no build settings inherited from whoever runs the test.
    env = {k: v for k, v in os.environ.items()
           if not k.startswith("CMAKE_") and k not in ("MAKEFLAGS", "MFLAGS", "MAKELEVEL")}
    print(f"$ {step['run']}" + (f"   (in {step['working-directory']})" if "working-directory" in step else ""))
    done = subprocess.run(["bash", "--noprofile", "--norc", "-eo", "pipefail", "-c", step["run"]],
                          cwd=folder, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    if done.returncode != 0:
        raise Failure(f"{name}: exit status {done.returncode} from: {step['run']}\n"
                      + done.stdout.decode(errors="replace"))


def check_configured(root):
    """With tests on, configuring would look for GoogleTest, Python and the
    Windows cross compiler, which the jobs do not install."""
    with open(os.path.join(root, "build", "CMakeCache.txt"), encoding="utf-8") as f:
        if not re.search(r"^BUILD_TESTING:BOOL=OFF$", f.read(), re.M):
            raise Failure("the jobs' build is configured with tests on (BUILD_TESTING is not OFF)")


def check_report(path):
    with open(path, encoding="utf-8") as f:
        report = f.read()
    if not re.search(r'<testsuite\b[^>]*\bfailures="0"', report) or "<testcase" not in report:
        raise Failure(f"{path}: not a passing JUnit report:\n{report}")


def main():
    source = os.path.abspath(sys.argv[1])
    with open(os.path.join(source, "README.md"), encoding="utf-8") as f:
        readme_jobs = yaml_blocks(f.read())
    with open(os.path.join(source, "examples", "ghost", "ci.yml"), encoding="utf-8") as f:
        example = f.read()

    if len(readme_jobs) < 2:
        raise Failure(f"README.md: {len(readme_jobs)} yaml blocks, not the English and the Japanese job")
    for number, job in enumerate(readme_jobs[1:], 2):
        if without_comments(job) != without_comments(readme_jobs[0]):
            raise Failure(f"README.md: yaml block {number} runs other commands than block 1")
    readme = steps(readme_jobs[0], "README's job")
    job = steps(example, "examples/ghost/ci.yml")

    setup = setup_packages(source)
    for name, job_steps in (("README's job", readme), ("examples/ghost/ci.yml", job)):
        packages = [p for s in job_steps if s.get("run", "").startswith("sudo ")
                    for p in installed_packages(s, name)]
        check_packages(packages, setup, name)
    checkout = [s for s in job if s.get("uses", "").startswith("actions/checkout@")]
    if not checkout or not re.search(rf"\bpath: {SOURCE}\b", checkout[0].get("with", "")):
        raise Failure(f"examples/ghost/ci.yml: palvane is not checked out into {SOURCE}/, as the README's job has it")
    if not any(s.get("run") == AUTHOR_MODULE_STEP for s in readme):
        raise Failure(f"README's job: no step {AUTHOR_MODULE_STEP!r}, which the example ghost stands in for")

    with tempfile.TemporaryDirectory(prefix="palvane-ci-") as root:
        copy_source(source, os.path.join(root, SOURCE))
        for step in job:
            if "run" in step and not step["run"].startswith("sudo "):
                run(step, root, "examples/ghost/ci.yml")
        check_configured(root)
        check_report(os.path.join(root, "build", "examples", "ghost", "sessions.xml"))
        # The example ghost, its module built, is the author's module folder.
        ghost = os.path.join(root, AUTHOR_GHOST)
        shutil.copytree(os.path.join(root, "build", "examples", "ghost"), ghost)
        os.remove(os.path.join(ghost, "sessions.xml"))
        for step in readme:
            if "run" in step and not step["run"].startswith("sudo ") and step["run"] != AUTHOR_MODULE_STEP:
                run(step, root, "README's job")
        check_configured(root)
        check_report(os.path.join(ghost, "sessions.xml"))
    print("ok: the README's CI job and examples/ghost/ci.yml")
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except Failure as failure:
        print(f"FAIL: {failure}")
        sys.exit(1)
