#!/usr/bin/env python3
"""Runs palvane on a typed script and compares what it prints, byte for byte,
with the transcript a person would see.

A case file holds directives, each on a line of its own starting with "@":

  @args A B ...          command-line arguments (shell quoting; "" is an empty one); {work}
                         in one is the temporary folder, as the program sees it
  @module NAME AS        copies the fixture module NAME, built for this platform, as AS
                         (the rest of the line: it may hold spaces); NAME is NAME.so or
                         NAME.dll, or the file itself when it has a dot
  @file NAME             writes the lines up to "@end" to NAME (UTF-8; its folder is made)
  @file-utf16 NAME       the same in UTF-16 little endian with its byte order mark and
                         CR LF line ends, as Windows' Notepad saves
  @file-cp932 NAME       the same in code page 932 with CR LF line ends, as the Windows
                         build once recorded sessions
  @symlink NAME TARGET   makes NAME a symbolic link to TARGET (as written)
  @example               copies the example folder (the sample module and its descript.txt)
  @env NAME=VALUE        sets an environment variable for the run ({work} in VALUE is
                         the temporary folder, as the system names it); a Shift_JIS
                         locale (LC_ALL, LC_CTYPE or LANG) makes the typed lines and
                         the expected output CP932, as palvane then speaks
  @cwd NAME              runs in a folder NAME made inside the temporary one; the
                         modules and files go there, and the logs are read there
  @only posix|windows    the case runs on that platform only
  @signal NAME TEXT      sends signal NAME (HUP: the close event, INT: Ctrl+C, TERM)
                         once TEXT (with \n for a line end) has been printed on stdout
                         or stderr; input stays open. Short for "@when TEXT :: signal NAME"
  @when TEXT :: ACTION   once TEXT has been printed (stdout or stderr), and the
                         earlier @when steps are done, does ACTION: "signal NAME",
                         "close-stdout" (the reading end), "type LINE" (one more typed
                         line), "close-stdin", "write NAME TEXT" (file NAME becomes TEXT
                         and a line end, in UTF-8) or "copy NAME AS" (file AS becomes a
                         copy of NAME); a file is written beside its place and then put
                         there, as a linker does, so a module loaded from it is not
                         changed under it. With any step, input stays open until
                         a close-stdin step or the end of the run
  @start HOW             starts the program with "stdout-closed" (descriptor 1 closed),
                         "nonblocking" (stdin and stdout left non-blocking), "merged"
                         (stderr into the pipe of stdout, as 2>&1 does: @output then holds
                         both, in the order they came) or "stdout-file" (stdout into the
                         file stdout.txt, which @after reads; @output is then empty)
  @big-line MIB          types a line of MIB MiB of "x" before the @input lines
  @big-file-line NAME MIB  adds a line of MIB MiB of "x" to file NAME (after its @file lines)
  @limit-memory MIB      runs the program with its address space limited to MIB MiB
                         (skipped in a sanitizer build, which needs more to start)
  @limit-file-size BYTES runs the program with files limited to BYTES bytes, as
                         "ulimit -f" does (SIGXFSZ as the shell leaves it)
  @status N              the exit status expected (default 0; -N for death by signal N)
  @stderr                the lines up to "@end" are what is expected on stderr
                         (without it, any stderr output fails the case)
  @mask REGEX TEXT       replaces each match of REGEX (Python syntax, no blanks) in
                         the actual output and stderr by TEXT before comparing: for
                         what varies from run to run, such as a duration
  @log-has NAME HEX      after the run, file NAME holds these bytes
  @log-lacks NAME HEX    after the run, file NAME does not hold these bytes
  @gone NAME             after the run (and a moment more), no process whose ID is a line
                         of file NAME still runs (POSIX process IDs)
  @empty NAME            folder NAME is made before the run, and is empty after it
  @after NAME [utf8]     after the run, file NAME holds the lines up to "@end": encoded
                         as the output is, or as UTF-8 with LF line ends (masks apply)
  @include NAME          the lines of file NAME (beside the case, such as parts/help.txt)
  @repeat N LINE         LINE, N times
                         in its place, wherever it stands
  @input                 the lines typed, up to "@output"
  @output                everything after it is the expected output, exactly

For the rare line that the builds print differently, a line of @output,
@stderr, @file or @after, or a directive line, may start with a build's tag and a blank: it is
then used on that build only, without the tag. The tags are the platform,
"@posix " or "@windows ", and the platform with the processor, such as
"@windows-i686 " or "@windows-x86_64 ".

Text is stored as UTF-8 with LF line ends. For the Windows build the typed
lines and the expected output are Shift_JIS (code page 932) with CR LF, as a
Windows console program reads and writes them when redirected. The work
folder the program runs in reads as {work} in its output, stderr and @after files, in the
form the program sees it (Z:\\tmp\\... under Wine).
"""
import argparse
import difflib
import fcntl
import os
import re
import resource
import select
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77


TAGGED_LINE = re.compile(r"@((?:posix|windows)[-\w]*) (.*)", re.S)
WORK = "{work}"


class Case:
    def __init__(self, path, tags):
        self.tags = tags
        self.args, self.modules, self.files, self.checks = [], [], [], []
        self.after = []  # (name, text, as UTF-8)
        self.gone, self.empty = [], []  # files of process IDs, folders
        self.only = None
        self.example = False
        self.steps = []  # (text printed, action, argument), done in order
        self.start = None
        self.memory_limit = None
        self.file_size_limit = None
        self.links = []  # (name, target)
        self.env = {}
        self.cwd = ""
        self.status = 0
        self.stderr = ""
        self.masks = []  # (regex, replacement)
        self.big_line = 0
        self.big_file_lines = []  # (name, bytes)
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

    @staticmethod
    def _lines(path):
        """The file's lines, each "@include NAME" replaced by NAME's (beside it)."""
        with open(path, encoding="utf-8", newline="") as f:
            lines = f.read().split("\n")
        if path.endswith(".txt") and lines[-1] == "":
            lines.pop()  # a part's last line end ends no line of its own
        out = []
        for line in lines:
            if line.startswith("@include "):
                out += Case._lines(os.path.join(os.path.dirname(path), line[len("@include "):]))
            elif line.startswith("@repeat "):
                count, _, text = line[len("@repeat "):].partition(" ")
                out += [text] * int(count)
            else:
                out.append(line)
        return out

    def _parse(self, path):
        lines = self._lines(path)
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
            elif word == "@env":
                name, _, value = rest.partition("=")
                self.env[name] = value
            elif word == "@cwd":
                self.cwd = rest
            elif word == "@only":
                self.only = rest.strip()
            elif word == "@signal":
                name, _, text = rest.partition(" ")
                self.steps.append((text.replace("\\n", "\n"), "signal", name))
            elif word == "@when":
                text, _, action = rest.partition(" :: ")
                verb, _, argument = action.partition(" ")
                if verb not in ("signal", "close-stdout", "type", "close-stdin", "write", "copy"):
                    raise SystemExit(f"{path}: unknown action {verb}")
                self.steps.append((text.replace("\\n", "\n"), verb, argument))
            elif word == "@start":
                self.start = rest.strip()
            elif word == "@big-file-line":
                name, _, mib = rest.rpartition(" ")
                self.big_file_lines.append((name, int(mib) << 20))
            elif word == "@big-line":
                self.big_line = int(rest) << 20
            elif word == "@limit-memory":
                self.memory_limit = int(rest) << 20
            elif word == "@limit-file-size":
                self.file_size_limit = int(rest)
            elif word == "@symlink":
                self.links.append(rest.split(" ", 1))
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
            elif word in ("@file", "@file-utf16", "@file-cp932"):
                end = lines.index("@end", i)
                text = "\n".join(self._block(lines[i:end])) + "\n"
                data = {"@file": lambda: text.encode("utf-8"),
                        "@file-utf16": lambda: b"\xff\xfe" + text.replace("\n", "\r\n").encode("utf-16-le"),
                        "@file-cp932": lambda: text.replace("\n", "\r\n").encode("cp932")}[word]()
                self.files.append((rest, data))
                i = end + 1
            elif word == "@gone":
                self.gone.append(rest)
            elif word == "@empty":
                self.empty.append(rest)
            elif word == "@after":
                end = lines.index("@end", i)
                name, _, how = rest.partition(" ")
                self.after.append((name, "".join(l + "\n" for l in self._block(lines[i:end])),
                                   how == "utf8"))
                i = end + 1
            elif word == "@input":
                end = lines.index("@output", i)
                self.input = "".join(l + "\n" for l in lines[i:end])
                self.output = "\n".join(self._block(lines[end + 1:]))
                return
            else:
                raise SystemExit(f"{path}: unknown directive {word}")
        raise SystemExit(f"{path}: no @input/@output")


class Console:
    """The console's bytes: CP932 with CR LF on Windows, CP932 in a Shift_JIS
    locale, UTF-8 otherwise."""

    def __init__(self, windows, env):
        locale = next((env[n] for n in ("LC_ALL", "LC_CTYPE", "LANG") if env.get(n)), "")
        codeset = re.sub(r"[^a-z0-9]", "", locale.partition(".")[2].lower())
        self.crlf = windows
        self.codec = "cp932" if windows or codeset in ("sjis", "shiftjis") else "utf-8"


# A file written as UTF-8 with LF whatever the platform.
UTF8 = Console(False, {})


def encode(text, console):
    if console.crlf:
        text = text.replace("\n", "\r\n")
    return text.encode(console.codec)


def decode(data, console):
    text = data.decode(console.codec, errors="backslashreplace")
    return text.replace("\r\n", "\n") if console.crlf else text


def still_runs(pid):
    """Whether the process runs: a zombie waiting for its parent does not."""
    try:
        with open(f"/proc/{pid}/stat") as f:
            return f.read().rpartition(")")[2].split()[0] != "Z"
    except (FileNotFoundError, ProcessLookupError):
        return False


def start_hook(how, memory_limit, file_size_limit):
    """What the child does before it runs palvane, for @start and the limits."""
    def stdout_closed():
        os.close(1)

    def nonblocking():
        for fd in (0, 1):
            fcntl.fcntl(fd, fcntl.F_SETFL, fcntl.fcntl(fd, fcntl.F_GETFL) | os.O_NONBLOCK)

    def stdout_file():
        file = os.open("stdout.txt", os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644)
        os.dup2(file, 1)
        os.close(file)

    hook = {None: None, "merged": None, "stdout-closed": stdout_closed,
            "nonblocking": nonblocking, "stdout-file": stdout_file}[how]
    if memory_limit is None and file_size_limit is None:
        return hook

    def limited():
        if memory_limit is not None:
            resource.setrlimit(resource.RLIMIT_AS, (memory_limit, memory_limit))
        if file_size_limit is not None:
            resource.setrlimit(resource.RLIMIT_FSIZE, (file_size_limit, file_size_limit))
        if hook:
            hook()

    return limited


def put_file(workdir, name, data):
    """Writes file NAME whole beside its place, then puts it there."""
    path = os.path.join(workdir, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path + ".new", "wb") as f:
        f.write(data)
    os.replace(path + ".new", path)


def run(case, command, workdir, console, timeout):
    """Runs the program in one loop over its pipes, doing the @when steps as
    their text appears; returns its stdout, stderr and exit status."""
    merged = case.start == "merged"
    proc = subprocess.Popen(command, cwd=workdir, env=dict(os.environ, **case.env),
                            stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT if merged else subprocess.PIPE,
                            preexec_fn=start_hook(case.start, case.memory_limit,
                                                  case.file_size_limit))
    out, err = bytearray(), bytearray()
    streams = {proc.stdout.fileno(): out}
    if not merged:
        streams[proc.stderr.fileno()] = err
    to_type = bytearray(b"x" * case.big_line + b"\n" if case.big_line else b"")
    to_type += encode(case.input, console)
    steps = list(case.steps)
    stdin_open = True
    deadline = time.monotonic() + timeout

    def seen(text):
        return text in decode(bytes(out), console) or text in decode(bytes(err), console)

    close_stdin = not case.steps  # with steps, input stays open until told
    while streams:
        while steps and seen(steps[0][0]):
            _, verb, argument = steps.pop(0)
            if verb == "signal":
                proc.send_signal(getattr(signal, "SIG" + argument))
            elif verb == "close-stdout" and proc.stdout.fileno() in streams:
                del streams[proc.stdout.fileno()]
                proc.stdout.close()
            elif verb == "type":
                to_type += encode(argument + "\n", console)
            elif verb == "close-stdin":
                close_stdin = True
            elif verb == "write":
                name, _, text = argument.partition(" ")
                put_file(workdir, name, (text + "\n").encode("utf-8"))
            elif verb == "copy":
                name, _, target = argument.partition(" ")
                with open(os.path.join(workdir, name), "rb") as f:
                    put_file(workdir, target, f.read())
        if stdin_open and close_stdin and not to_type:
            proc.stdin.close()
            stdin_open = False
        if time.monotonic() > deadline:
            proc.kill()
            raise SystemExit(f"FAIL: no end within {timeout} s; output so far:\n"
                             + decode(bytes(out), console))
        writers = [proc.stdin] if stdin_open and to_type else []
        readable, writable, _ = select.select(list(streams), writers, [], 0.1)
        for fd in readable:
            chunk = os.read(fd, 65536)
            if chunk:
                streams[fd].extend(chunk)
            else:
                del streams[fd]
        if writable:
            try:
                del to_type[:os.write(proc.stdin.fileno(), to_type)]
            except BrokenPipeError:
                to_type.clear()
                proc.stdin.close()
                stdin_open = False
    if stdin_open:
        proc.stdin.close()
    try:
        proc.wait(timeout=max(1, deadline - time.monotonic()))
    except subprocess.TimeoutExpired:
        proc.kill()
        raise SystemExit(f"FAIL: no end within {timeout} s")
    return bytes(out), bytes(err), proc.returncode


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--fixtures", required=True)
    parser.add_argument("--example", required=True)
    parser.add_argument("--platform", choices=["posix", "windows"], required=True)
    parser.add_argument("--processor", default="")
    parser.add_argument("--emulator", default="")
    parser.add_argument("--timeout", type=int, default=120)
    parser.add_argument("case")
    opts = parser.parse_args()
    windows = opts.platform == "windows"
    tags = {opts.platform} | ({opts.platform + "-" + opts.processor} if opts.processor else set())
    case = Case(opts.case, tags)
    console = Console(windows, dict(os.environ, **case.env))
    if case.only and case.only != opts.platform:
        print(f"skipped: {case.only} only")
        return SKIP
    if case.memory_limit and os.environ.get("PALVANE_SANITIZED"):
        print("skipped: a memory limit under the sanitizers")
        return SKIP

    suffix = ".dll" if windows else ".so"
    with tempfile.TemporaryDirectory(prefix="palvane-e2e-") as tmp:
        workdir = os.path.join(tmp, case.cwd)
        os.makedirs(workdir, exist_ok=True)
        if case.example:
            shutil.copytree(opts.example, workdir, dirs_exist_ok=True)
        for name, target in case.modules:
            fixture = name if "." in name else name + suffix
            shutil.copy(os.path.join(opts.fixtures, fixture), os.path.join(workdir, target))
        for name, data in case.files:
            os.makedirs(os.path.dirname(os.path.join(workdir, name)), exist_ok=True)
            with open(os.path.join(workdir, name), "wb") as f:
                f.write(data)
        for name, size in case.big_file_lines:
            with open(os.path.join(workdir, name), "ab") as f:
                f.write(b"x" * size + b"\n")
        for name, target in case.links:
            os.symlink(target, os.path.join(workdir, name))
        for name in case.empty:
            os.makedirs(os.path.join(workdir, name), exist_ok=True)
        # The folder as the program sees it: the real path, with a drive under Wine.
        real = os.path.realpath(tmp)
        case.env = {k: v.replace(WORK, real) for k, v in case.env.items()}
        seen = "Z:" + real.replace("/", "\\") if windows else real
        args = [arg.replace(WORK, seen) for arg in case.args]
        command = ([opts.emulator] if opts.emulator else []) + [opts.program] + args
        out, err, status = run(case, command, workdir, console, opts.timeout)

        out = out.replace(encode(seen, console), encode(WORK, console))
        err = err.replace(encode(seen, console), encode(WORK, console))

        def masked(data, form):
            for regex, text in case.masks:
                data = re.sub(encode(regex, form), encode(text, form), data)
            return data

        out, err = masked(out, console), masked(err, console)

        def diff(expected_text, actual_text):
            return "".join(difflib.unified_diff(expected_text.splitlines(True),
                                                actual_text.splitlines(True),
                                                "expected", "actual"))

        failures = []
        expected = encode(case.output, console)
        if out != expected:
            failures.append("output differs:\n" + diff(case.output, decode(out, console))
                            + f"\nexpected bytes: {expected!r}\nactual bytes:   {out!r}")
        if status != case.status:
            failures.append(f"exit status {status}, expected {case.status}")
        for present, name, data in case.checks:
            path = os.path.join(workdir, name)
            content = open(path, "rb").read() if os.path.exists(path) else b""
            if (data in content) != present:
                failures.append(f"{name} {'lacks' if present else 'holds'} {data.hex()}:\n{content!r}")
        for name, text, utf8 in case.after:
            form = UTF8 if utf8 else console
            path = os.path.join(workdir, name)
            content = None
            if os.path.exists(path):
                content = open(path, "rb").read().replace(encode(seen, form), encode(WORK, form))
                content = masked(content, form)
            wanted = encode(text, form)
            if content != wanted:
                actual = decode(content, form) if content is not None else ""
                failures.append(f"{name} after the run:\n" + diff(text, actual)
                                + f"\nactual bytes: {content!r}")
        for name in case.gone:
            path = os.path.join(workdir, name)
            pids = open(path).read().split() if os.path.exists(path) else []
            if not pids:
                failures.append(f"{name}: no process IDs")
            # A process the run's end ends (a parent's death signal) gets a moment.
            left = [p for p in pids if still_runs(int(p))]
            until = time.monotonic() + 3
            while left and time.monotonic() < until:
                time.sleep(0.05)
                left = [p for p in left if still_runs(int(p))]
            if left:
                failures.append(f"processes still running after the run: {left}")
        for name in case.empty:
            path = os.path.join(workdir, name)
            if not os.path.isdir(path) or os.listdir(path):
                failures.append(f"{name} is not an empty folder after the run: "
                                + (str(os.listdir(path)) if os.path.isdir(path) else "none"))
        if err != encode(case.stderr, console):
            failures.append("stderr differs:\n" + diff(case.stderr, decode(err, console)))
    if failures:
        print("FAIL: " + "\n".join(failures))
        return 1
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
