#!/usr/bin/env python3
"""Types at palvane through a pseudo-terminal, as a person does, and checks
what reached the module (the recorder fixture's log) and the history file.

Keys: up arrow recalls the last line, left arrow moves inside a reference,
Backspace removes one Japanese character, an answer's control characters
show escaped, Tab completes a command word and a
file name after "load" and a choice's number after "choose". The history goes
under XDG_STATE_HOME, not beside the module, and the next run recalls it. The
view of a talk is in colour at a terminal, and not with NO_COLOR. A module that stays in memory after
unload, rebuilt and reloaded, runs its new build: palvane starts anew, with
the headers set; rebuilt under a watch, the new palvane runs the line that
noticed it, and goes on with the trace, following, the charset, the watch and
the call log.
"""
import argparse
import os
import pty
import select
import shutil
import sys
import tempfile

TIMEOUT = 60  # seconds without progress before the test gives up


class Session:
    def __init__(self, program, workdir, env, args=()):
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            os.chdir(workdir)
            os.execve(program, [program, *args], env)
        self.screen = b""
        self.log_path = os.path.join(workdir, "recorder.log")

    def read_some(self):
        ready, _, _ = select.select([self.fd], [], [], TIMEOUT)
        if not ready:
            raise SystemExit("FAIL: palvane stopped; the screen so far:\n" + repr(self.screen))
        try:
            chunk = os.read(self.fd, 65536)
        except OSError:  # the other end is closed
            chunk = b""
        self.screen += chunk
        return chunk

    def wait_prompt(self):
        """Waits for a new prompt: palvane waits for a line again."""
        start = len(self.screen)
        while len(self.screen) == start or not self.screen.endswith(b">"):
            if not self.read_some():
                raise SystemExit("FAIL: palvane ended early:\n" + repr(self.screen))

    def wait_for(self, text):
        while text not in self.screen:
            if not self.read_some():
                raise SystemExit("FAIL: palvane ended early:\n" + repr(self.screen))

    def type_line(self, keys):
        os.write(self.fd, keys.encode("utf-8") + b"\r")
        self.wait_prompt()

    def log(self):
        with open(self.log_path, "rb") as f:
            return f.read()

    def finish(self, keys="exit\r"):
        """Types the keys that end the run and waits for its end."""
        os.write(self.fd, keys.encode("utf-8"))
        while self.read_some():
            pass
        os.waitpid(self.pid, 0)


def references(log):
    return [line[len(b"Reference0: "):] for line in log.split(b"\r\n")
            if line.startswith(b"Reference0: ")]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--fixtures", required=True)
    opts = parser.parse_args()
    failures = []

    def check(what, ok, shown):
        if not ok:
            failures.append(f"{what}: {shown!r}")

    with tempfile.TemporaryDirectory(prefix="palvane-tty-") as tmp:
        workdir = os.path.join(tmp, "ghost")
        state = os.path.join(tmp, "state")
        os.mkdir(workdir)
        shutil.copy(os.path.join(opts.fixtures, "recorder.so"), os.path.join(workdir, "shiori.dll"))
        shutil.copy(os.path.join(opts.fixtures, "recorder.so"), os.path.join(workdir, "日本語.dll"))
        env = {"PATH": os.environ.get("PATH", ""), "TERM": "xterm", "LANG": "C.UTF-8",
               "HOME": os.path.join(tmp, "home"), "XDG_STATE_HOME": state}

        s = Session(os.path.abspath(opts.program), workdir, env)
        s.wait_prompt()
        s.type_line("get OnA first")
        s.type_line("\x1b[A")  # the line again
        s.type_line("get OnB helo\x1b[Dl")  # "l" put in before the last letter
        s.type_line("get OnC 日本語\x7f")
        sent = references(s.log())
        check("up arrow sends the last line again", sent[:2] == [b"first", b"first"], sent)
        check("left arrow edits the reference", sent[2:3] == [b"hello"], sent)
        check("Backspace removes one character", sent[3:4] == ["日本".encode()], sent)
        check("no escape bytes reach the module", b"\x1b" not in s.log(), s.log())

        # An answer cannot drive the terminal: its controls show escaped
        # (a tab aside), while the module gets the bytes.
        before = len(s.screen)
        s.type_line("get OnE $'\\x1b]2;PWNED\\x07a\\tb\\u0085'")
        check("an answer's controls show escaped at a terminal",
              "\\x1B]2;PWNED\\x07a\tb\\x85\r\n>".encode() in s.screen[before:],
              s.screen[before:])
        check("the module gets the controls", "\x1b]2;PWNED\x07a\tb\u0085".encode() in s.log(),
              s.log()[-80:])

        s.type_line("rel\t")
        check("Tab completes rel to reload", s.log().count(b"unload\n") == 1, s.log())
        s.type_line("load 日\t")
        check("Tab completes a file name after load",
              "shiori: 日本語.dll".encode() in s.screen, s.screen)
        s.finish()
        check("no sanitizer report", b"Sanitizer" not in s.screen, s.screen)

        history = os.path.join(state, "palvane", "history")
        content = open(history, "rb").read() if os.path.exists(history) else b""
        check("the history file holds the lines", b"OnA" in content and b"reload" in content,
              content)
        # The next run starts with what this one typed: up arrow gives "exit".
        s = Session(os.path.abspath(opts.program), workdir, env)
        s.wait_prompt()
        s.finish("\x1b[A\r")
        check("the history is there in the next run", b">exit\r\n" in s.screen, s.screen)

        check("nothing is written beside the module",
              sorted(os.listdir(workdir)) == sorted(["shiori.dll", "日本語.dll", "recorder.log"]),
              os.listdir(workdir))

        # The view at a terminal: in colour; Tab offers the choices' numbers.
        talk = os.path.join(tmp, "talk")
        os.mkdir(talk)
        shutil.copy(os.path.join(opts.fixtures, "talker.so"), os.path.join(talk, "shiori.dll"))
        s = Session(os.path.abspath(opts.program), talk, env, ["--view"])
        s.wait_prompt()
        before = len(s.screen)
        s.type_line("get OnTalk")
        shown = s.screen[before:]
        check("the view is in colour at a terminal", b"\x1b[1;33m[1]\x1b[0m" in shown, shown)
        os.write(s.fd, b"choose \t")
        s.wait_for(b"1  2  3  4  5")
        s.type_line("4\t")
        check("Tab completes a choice's number", b"choose 4: shows script:" in s.screen,
              s.screen[-200:])
        s.finish()
        s = Session(os.path.abspath(opts.program), talk, dict(env, NO_COLOR="1"), ["--view"])
        s.wait_prompt()
        before = len(s.screen)
        s.type_line("get OnTalk")
        shown = s.screen[before:]
        check("no colour with NO_COLOR", b"[1] Yes" in shown and b"\x1b[1;33m" not in shown, shown)
        s.finish()

        # A rebuilt module that Linux keeps in memory: reload starts palvane anew.
        rebuilt = os.path.join(tmp, "rebuilt")
        os.mkdir(rebuilt)
        module = os.path.join(rebuilt, "shiori.dll")
        shutil.copy(os.path.join(opts.fixtures, "unique_1.so"), module)
        s = Session(os.path.abspath(opts.program), rebuilt, env)
        s.wait_prompt()
        check("the first build answers", b"version: 1\r\n" in s.screen, s.screen)
        # The new build replaces the file as a linker does: a new file, renamed.
        shutil.copy(os.path.join(opts.fixtures, "unique_2.so"), module + ".new")
        os.replace(module + ".new", module)
        s.type_line("header X-Kept yes")
        before = len(s.screen)
        s.type_line("reload")
        after = s.screen[before:]
        check("reload says palvane starts anew", b"starting palvane anew" in after, after)
        check("the new build answers after reload", b"version: 2\r\n" in after, after)
        s.type_line("header")
        check("the headers set stay", s.screen.endswith(b"X-Kept: yes\r\n>"), s.screen[-40:])
        s.type_line("get count")
        check("its static data starts afresh", s.screen.endswith(b"seen 5\r\n>"), s.screen[-40:])
        s.finish()

        # Rebuilt under a watch: the line that noticed it runs in the new
        # palvane, which goes on with the run: trace and watch on, the call
        # log appended to, with the unload and the restart in it.
        shutil.copy(os.path.join(opts.fixtures, "unique_1.so"), module + ".new")
        os.replace(module + ".new", module)
        s = Session(os.path.abspath(opts.program), rebuilt, env, ["--watch", "--log", "calls.log"])
        s.wait_prompt()
        s.type_line("trace on")
        s.type_line("follow on")
        s.type_line("charset UTF-8")
        shutil.copy(os.path.join(opts.fixtures, "unique_2.so"), module + ".new")
        os.replace(module + ".new", module)
        before = len(s.screen)
        s.type_line("get count")
        after = s.screen[before:]
        check("the watch starts palvane anew", b"starting palvane anew" in after, after)
        ran = after.split(b"version: 2\r\n")[-1]
        check("the line runs in the new palvane, traced",
              b">get count\r\n" in ran and b"> ID: count" in ran and b"seen 5\r\n" in ran, after)
        new = after.split(b"starting palvane anew")[-1]
        check("the new palvane starts in the charset chosen",
              b"> Charset: UTF-8\r\n> SecurityLevel: local\r\n> ID: version" in new, new)
        with open(f"/proc/{s.pid}/cmdline", "rb") as f:
            given = f.read().split(b"\0")
        check("the new palvane follows, watches and logs as the old one did",
              all(word in given for word in [b"--follow", b"--watch", b"--log", b"calls.log"]),
              given)
        shutil.copy(os.path.join(opts.fixtures, "unique_1.so"), module + ".new")
        os.replace(module + ".new", module)
        before = len(s.screen)
        s.type_line("get count")
        check("the new palvane watches too", b"version: 1\r\n" in s.screen[before:],
              s.screen[before:])
        s.finish()
        with open(os.path.join(rebuilt, "calls.log"), "rb") as f:
            calls = f.read()
        restart = calls.find(b"palvane starts anew")
        check("the log goes on across the restart, the unload before it",
              calls.count(b"palvane starts anew") == 2 and
              calls.rfind(b" unload\n", 0, restart) != -1 and
              calls.find(b" load ", restart) != -1, calls[-600:])

    if failures:
        print("FAIL:\n" + "\n".join(failures))
        return 1
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
