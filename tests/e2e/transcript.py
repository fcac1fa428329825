#!/usr/bin/env python3
"""Runs palvane on a typed script and compares what it prints, byte for byte,
with the transcript a person would see.

A case file holds directives, each on a line of its own starting with "@":

  @args A B ...          command-line arguments (shell quoting; "" is an empty one)
  @module NAME AS        copies the fixture module NAME, built for this platform, as AS
                         (the rest of the line: it may hold spaces); NAME is NAME.so or
                         NAME.dll, or the file itself when it has a dot
  @folder NAME           the program runs in the folder NAME inside the work folder,
                         where the modules and files go
  @file NAME             writes the lines up to "@end" to NAME (UTF-8)
  @example               copies the example folder (the sample module and its descript.txt)
  @only posix|windows    the case runs on that platform only
  @env NAME=VALUE        sets an environment variable for the program
  @signal NAME TEXT      sends signal NAME (HUP: the close event, INT: Ctrl+C) once
                         TEXT (with \n for a line end) has been printed; input stays open
  @status N              the exit status expected (default 0; -N for death by signal N)
  @stderr                the lines up to "@end" are what is expected on stderr
                         (without it, any stderr output fails the case)
  @mask REGEX TEXT       replaces each match of REGEX (Python syntax, no blanks) in
                         the actual output and stderr by TEXT before comparing: for
                         what varies from run to run, such as a duration
  @log-has NAME HEX      after the run, file NAME holds these bytes
  @log-lacks NAME HEX    after the run, file NAME does not hold these bytes
  @input                 the lines typed, up to "@output"
  @output                everything after it is the expected output, exactly

For the rare line that the builds print differently, a line of @output or
@stderr, or a directive line, may start with a build's tag and a blank: it is
then used on that build only, without the tag. The tags are the platform,
"@posix " or "@windows ", and the platform with the processor, such as
"@windows-i686 " or "@windows-x86_64 ".

Text is stored as UTF-8 with LF line ends. For the Windows build the typed
lines and the expected output are Shift_JIS (code page 932) with CR LF, as a
Windows console program reads and writes them when redirected. The work
folder the program runs in reads as {work} in its output and stderr, in the
form the program sees it (Z:\\tmp\\... under Wine).
"""
import argparse
import difflib
import os
import re
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile
import threading

SKIP = 77


TAGGED_LINE = re.compile(r"@((?:posix|windows)[-\w]*) (.*)", re.S)
WORK = "{work}"


class Case:
    def __init__(self, path, tags):
        self.tags = tags
        self.args, self.modules, self.files, self.checks = [], [], [], []
        self.env = {}
        self.folder = ""
        self.only = None
        self.example = False
        self.signal = None  # (signal, text printed before it is sent)
        self.status = 0
        self.stderr = ""
        self.masks = []  # (regex, replacement)
        self.input, self.output = "", ""
        self._parse(path)

    def _ours(self, line):
        """The line without its tag if this build uses it, else None."""
        tagged = TAGGED_LINE.fullmatch(line)
        if not tagged:
            return line
        return tagged.group(2) if tagged.group(1) in self.tags else None

    def _block(self, lines):
        return [l for l in map(self._ours, lines) if l is not None]

    def _parse(self, path):
        with open(path, encoding="utf-8", newline="") as f:
            lines = f.read().split("\n")
        i = 0
        while i < len(lines):
            line = lines[i]
            i += 1
            if line.startswith("#") or line == "" or not line.startswith("@"):
                continue
            line = self._ours(line)
            if line is None:
                continue
            word, _, rest = line.partition(" ")
            if word == "@args":
                self.args = shlex.split(rest)
            elif word == "@module":
                self.modules.append(rest.split(" ", 1))
            elif word == "@example":
                self.example = True
            elif word == "@only":
                self.only = rest.strip()
            elif word == "@folder":
                self.folder = rest
            elif word == "@env":
                name, _, value = rest.partition("=")
                self.env[name] = value
            elif word == "@signal":
                name, _, text = rest.partition(" ")
                self.signal = (getattr(signal, "SIG" + name), text.replace("\\n", "\n"))
            elif word == "@status":
                self.status = int(rest)
            elif word in ("@log-has", "@log-lacks"):
                name, hexbytes = rest.split()
                self.checks.append((word == "@log-has", name, bytes.fromhex(hexbytes)))
            elif word == "@stderr":
                end = lines.index("@end", i)
                self.stderr = "".join(l + "\n" for l in self._block(lines[i:end]))
                i = end + 1
            elif word == "@mask":
                regex, _, text = rest.partition(" ")
                self.masks.append((regex, text))
            elif word == "@file":
                end = lines.index("@end", i)
                self.files.append((rest, "\n".join(lines[i:end]) + "\n"))
                i = end + 1
            elif word == "@input":
                end = lines.index("@output", i)
                self.input = "".join(l + "\n" for l in lines[i:end])
                self.output = "\n".join(self._block(lines[end + 1:]))
                return
            else:
                raise SystemExit(f"{path}: unknown directive {word}")
        raise SystemExit(f"{path}: no @input/@output")



def encode(text, windows):
    if windows:
        return text.replace("\n", "\r\n").encode("cp932")
    return text.encode("utf-8")


def decode(data, windows):
    if windows:
        return data.decode("cp932", errors="backslashreplace").replace("\r\n", "\n")
    return data.decode("utf-8", errors="backslashreplace")


def run(case, command, workdir, windows, timeout):
    proc = subprocess.Popen(command, cwd=workdir, stdin=subprocess.PIPE,
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                            env=dict(os.environ, **case.env))
    out, err = bytearray(), bytearray()
    pending = list(case.signal) if case.signal else []

    def pump_out():
        while chunk := proc.stdout.read1(65536):
            out.extend(chunk)
            if pending and pending[1] in decode(bytes(out), windows):
                proc.send_signal(pending[0])
                pending.clear()

    def pump_err():
        err.extend(proc.stderr.read())

    readers = [threading.Thread(target=pump_out), threading.Thread(target=pump_err)]
    for reader in readers:
        reader.start()
    try:
        proc.stdin.write(encode(case.input, windows))
        proc.stdin.flush()
        if not case.signal:
            proc.stdin.close()  # else input stays open: the signal ends the run
    except BrokenPipeError:
        pass
    try:
        proc.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        proc.kill()
        raise SystemExit(f"FAIL: no end within {timeout} s; output so far:\n"
                         + decode(bytes(out), windows))
    finally:
        for reader in readers:
            reader.join()
    return bytes(out), bytes(err), proc.returncode


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--fixtures", required=True)
    parser.add_argument("--example", required=True)
    parser.add_argument("--platform", choices=["posix", "windows"], required=True)
    parser.add_argument("--processor", required=True)
    parser.add_argument("--emulator", default="")
    parser.add_argument("--timeout", type=int, default=120)
    parser.add_argument("case")
    opts = parser.parse_args()
    windows = opts.platform == "windows"
    case = Case(opts.case, {opts.platform, opts.platform + "-" + opts.processor})
    if case.only and case.only != opts.platform:
        print(f"skipped: {case.only} only")
        return SKIP

    suffix = ".dll" if windows else ".so"
    with tempfile.TemporaryDirectory(prefix="palvane-e2e-") as top:
        workdir = os.path.join(top, case.folder)
        os.makedirs(workdir, exist_ok=True)
        if case.example:
            shutil.copytree(opts.example, workdir, dirs_exist_ok=True)
        for name, target in case.modules:
            fixture = name if "." in name else name + suffix
            shutil.copy(os.path.join(opts.fixtures, fixture), os.path.join(workdir, target))
        for name, text in case.files:
            with open(os.path.join(workdir, name), "wb") as f:
                f.write(text.encode("utf-8"))
        command = ([opts.emulator] if opts.emulator else []) + [opts.program] + case.args
        out, err, status = run(case, command, workdir, windows, opts.timeout)

        # The folder as the program sees it: the real path, with a drive under Wine.
        real = os.path.realpath(top)
        seen = "Z:" + real.replace("/", "\\") if windows else real
        out = out.replace(encode(seen, windows), encode(WORK, windows))
        err = err.replace(encode(seen, windows), encode(WORK, windows))
        for regex, text in case.masks:
            out = re.sub(encode(regex, windows), encode(text, windows), out)
            err = re.sub(encode(regex, windows), encode(text, windows), err)

        failures = []
        expected = encode(case.output, windows)
        if out != expected:
            diff = difflib.unified_diff(decode(expected, windows).splitlines(True),
                                        decode(out, windows).splitlines(True),
                                        "expected", "actual")
            failures.append("output differs:\n" + "".join(diff)
                            + f"\nexpected bytes: {expected!r}\nactual bytes:   {out!r}")
        if status != case.status:
            failures.append(f"exit status {status}, expected {case.status}")
        for present, name, data in case.checks:
            path = os.path.join(workdir, name)
            content = open(path, "rb").read() if os.path.exists(path) else b""
            if (data in content) != present:
                failures.append(f"{name} {'lacks' if present else 'holds'} {data.hex()}:\n{content!r}")
        if err != encode(case.stderr, windows):
            failures.append("stderr differs:\n" + "".join(difflib.unified_diff(
                case.stderr.splitlines(True), decode(err, windows).splitlines(True),
                "expected", "actual")))
    if failures:
        print("FAIL: " + "\n".join(failures))
        return 1
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
