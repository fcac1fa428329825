#!/usr/bin/env python3
"""Ends palvane at a terminal as a person's terminal does, with a module whose
unload saves 20 MiB slowly (the saver fixture), and checks that the save is
whole every time and that the terminal is left as the shell needs it.

- Closing the terminal sends two hangups a moment apart (the kernel's and the
  shell's): at the prompt, and while the unload of "exit" saves; several runs.
  While a request is busy (a slow OnBoot), ten runs: the hangups wait for it,
  then the module is unloaded.
- SIGTERM and SIGQUIT (Ctrl+\\) at the prompt, where the line editor has the
  terminal in its own mode: the module is unloaded, the terminal is back in
  line mode with echo, and the prompt's line is ended.
"""
import argparse
import os
import pty
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import termios

TIMEOUT = 60  # seconds without progress before the test gives up
SAVE = b"x" * (20 << 20) + b"end\n"
RUNS = 4


def read_until(fd, screen, wanted):
    """Reads the terminal until `wanted` shows; returns the screen so far."""
    while wanted not in screen:
        ready, _, _ = select.select([fd], [], [], TIMEOUT)
        if not ready:
            raise SystemExit(f"FAIL: {wanted!r} never showed; the screen:\n{screen!r}")
        try:
            chunk = os.read(fd, 65536)
        except OSError:
            chunk = b""
        if not chunk:
            raise SystemExit(f"FAIL: palvane ended before {wanted!r}:\n{screen!r}")
        screen += chunk
    return screen


def read_to_end(fd, screen):
    while True:
        ready, _, _ = select.select([fd], [], [], TIMEOUT)
        if not ready:
            raise SystemExit(f"FAIL: palvane did not end; the screen:\n{screen!r}")
        try:
            chunk = os.read(fd, 65536)
        except OSError:  # the other side is closed
            return screen
        if not chunk:
            return screen
        screen += chunk


def save_of(workdir):
    path = os.path.join(workdir, "saver.sav")
    return open(path, "rb").read() if os.path.exists(path) else b""


def hang_up(program, workdir, env, typed):
    """One run closed by its terminal once what `typed` makes it print shows;
    returns (how it ended, the save)."""
    os.path.exists(os.path.join(workdir, "saver.sav")) and os.remove(
        os.path.join(workdir, "saver.sav"))
    pid, fd = pty.fork()
    if pid == 0:
        os.chdir(workdir)
        os.execve(program, [program], env)
    screen = read_until(fd, b"", b"*\r\n>")
    if typed:
        os.write(fd, typed[0] + b"\r")
        read_until(fd, screen, typed[1])
    os.close(fd)  # the kernel hangs up the terminal
    os.kill(pid, signal.SIGHUP)  # and the shell passes the hangup on
    _, status = os.waitpid(pid, 0)
    return status, save_of(workdir)


def signal_at_prompt(program, workdir, env, signal_number):
    """SIGNAL at the edited prompt; returns (status, save, screen, terminal mode)."""
    os.path.exists(os.path.join(workdir, "saver.sav")) and os.remove(
        os.path.join(workdir, "saver.sav"))
    master, slave = pty.openpty()
    proc = subprocess.Popen([program], cwd=workdir, env=env, stdin=slave, stdout=slave,
                            stderr=slave, start_new_session=True)
    screen = read_until(master, b"", b"*\r\n>")
    # The editor has the terminal in its own mode once it waits for keys.
    for _ in range(100):
        if not termios.tcgetattr(slave)[3] & termios.ICANON:
            break
        select.select([], [], [], 0.05)
    proc.send_signal(signal_number)
    status = proc.wait(timeout=TIMEOUT)
    os.close(slave)
    screen = read_to_end(master, screen)
    mode = termios.tcgetattr(master)[3]
    os.close(master)
    return status, save_of(workdir), screen, mode


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--fixtures", required=True)
    opts = parser.parse_args()
    program = os.path.abspath(opts.program)
    failures = []

    def check(what, ok, shown):
        if not ok:
            failures.append(f"{what}: {shown!r}")

    with tempfile.TemporaryDirectory(prefix="palvane-hangup-") as tmp:
        workdir = os.path.join(tmp, "ghost")
        os.mkdir(workdir)
        shutil.copy(os.path.join(opts.fixtures, "saver.so"), os.path.join(workdir, "shiori.dll"))
        env = {"PATH": os.environ.get("PATH", ""), "TERM": "xterm", "LANG": "C.UTF-8",
               "HOME": os.path.join(tmp, "home"), "XDG_STATE_HOME": os.path.join(tmp, "state")}
        for key in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"):
            if key in os.environ:
                env[key] = os.environ[key]

        places = [("at the prompt", None, RUNS),
                  ("while exit's unload saves", (b"exit", b"saving"), RUNS),
                  ("while a request is busy", (b"get OnBoot", b"booting"), 10)]
        for where, typed, runs in places:
            for run in range(runs):
                status, save = hang_up(program, workdir, env, typed)
                check(f"closing the terminal {where} (run {run + 1}) ends by SIGHUP",
                      os.WIFSIGNALED(status) and os.WTERMSIG(status) == signal.SIGHUP, status)
                check(f"closing the terminal {where} (run {run + 1}) leaves the save whole",
                      save == SAVE, (len(save), save[-8:]))

        for signal_number in (signal.SIGTERM, signal.SIGQUIT):
            status, save, screen, mode = signal_at_prompt(program, workdir, env, signal_number)
            name = signal_number.name
            check(f"{name} at the prompt ends by it", status == -signal_number, status)
            check(f"{name} at the prompt unloads the module", save == SAVE, (len(save), save[-8:]))
            check(f"{name} at the prompt gives the terminal its line mode back",
                  mode & termios.ICANON and mode & termios.ECHO, mode)
            check(f"{name} at the prompt ends the prompt's line first",
                  screen.split(b"*\r\n>", 1)[-1].startswith(b"\r\nsaving"), screen[-40:])

    if failures:
        print("FAIL:\n" + "\n".join(failures))
        return 1
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
