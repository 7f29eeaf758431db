#!/usr/bin/env python3
"""Runs the programs of the Windows test suite under Wine, and gives ctest
the program's own verdict.

Wine's server sometimes dies under a busy suite. The programs it served
then exit half-way, often with status 0, or hang; those started next start
a server of their own that keeps their output open. So:

- a run passes only with exit status 0 and the program's own pass line: a
  line that starts with "[  PASSED  ]" and none that starts with
  "[  FAILED  ]" (GoogleTest's summary; our other programs end with such a
  line too). A test listing (--gtest_list_tests) passes on status 0 alone.
- the server is watched while the program runs. When it dies, the program
  is ended at once, a new persistent server is started with Wine's
  background processes detached from any output, what the dead server left
  behind is ended, and the program runs again, up to five more times.
- a Windows program that writes nothing at all and ends at once was most
  likely not started by Wine: it runs at most twice more.
- a run on a live server that takes longer than the run time-out is ended
  and fails: a hang costs minutes, not the whole of ctest's time-out.

Usage (the prefix is the suite's own, given by the build):
  wine_launcher.py --prefix P [--] program.exe [args...]  a Windows program
  wine_launcher.py --prefix P --host command [args...]    a host command that
                                                          runs Windows programs
  wine_launcher.py --prefix P --start      a live server; forget earlier deaths
  wine_launcher.py --prefix P --stop       end the server and every Wine process
                                           of the prefix
  wine_launcher.py --prefix P --summary    the server's deaths since --start, and
                                           what the servers wrote as they died
  wine_launcher.py --prefix P --server-pid the pid of the server of the prefix
  wine_launcher.py --check-log LastTest.log  every passed test that ran through
                                           the launcher shows its own pass line

Environment: EAS_WINE_RUN_TIMEOUT, the seconds one run may take (120);
EAS_WINE_RERUNS, the runs again after server deaths (5).
"""
import fcntl
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import time

PASS_LINE = b"[  PASSED  ]"
FAIL_LINE = b"[  FAILED  ]"
POLL_SECONDS = 0.2
# After the program ends: what it wrote is read until the pipes stay
# quiet this long (a process it left behind may hold them open).
DRAIN_QUIET_SECONDS = 0.5
DEATH_GRACE_SECONDS = 1.0
# A Windows program that writes nothing and ends this soon was most likely
# not started by Wine; it gets this many more runs.
UNSTARTED_SECONDS = 10.0
UNSTARTED_RERUNS = 2


def say(text):
    sys.stderr.write("wine_launcher: " + text + "\n")
    sys.stderr.flush()


def env_number(name, default):
    try:
        return int(os.environ.get(name, default))
    except ValueError:
        say(f"{name} is not a whole number; {default} is used")
        return default


# --- processes -------------------------------------------------------------

# The kernel's flags of a process that has begun to exit or to dump core.
PF_EXITING = 0x4
PF_DUMPCORE = 0x200


def proc_stat(pid):
    """(state, start time in clock ticks, flags) of a process; None once it
    is gone."""
    try:
        with open(f"/proc/{pid}/stat", "rb") as f:
            data = f.read()
    except OSError:
        return None
    # The command name may hold spaces and parentheses: count from the last ')'.
    fields = data[data.rindex(b")") + 2:].split()
    return fields[0].decode(), int(fields[19]), int(fields[6])


def identity(pid):
    """(pid, start time): a pid alone may be taken again by a new process."""
    stat = proc_stat(pid)
    return None if stat is None else (pid, stat[1])


def alive(ident):
    """False from the moment the process begins to die: a server that dumps
    core has already failed its clients."""
    stat = proc_stat(ident[0])
    return (stat is not None and stat[1] == ident[1] and stat[0] not in ("Z", "X")
            and not stat[2] & (PF_EXITING | PF_DUMPCORE))


def pids():
    for name in os.listdir("/proc"):
        if name.isdigit():
            yield int(name)


def exe_name(pid):
    try:
        return os.path.basename(os.readlink(f"/proc/{pid}/exe"))
    except OSError:
        return ""


def end_all(idents):
    """Kills the processes and waits until they are gone (10 s at most)."""
    for pid, _ in idents:
        try:
            os.kill(pid, signal.SIGKILL)
        except OSError:
            pass
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline and any(alive(i) for i in idents):
        time.sleep(0.05)
    return [i for i in idents if alive(i)]


def end_group(child):
    try:
        os.killpg(child.pid, signal.SIGKILL)
    except OSError:
        pass


# --- the prefix and its server ---------------------------------------------

class Prefix:
    def __init__(self, path):
        self.path = os.path.realpath(path)
        # The lock that orders server starts, and the record of deaths.
        self.state_dir = self.path + ".launcher"
        self.wine = shutil.which("wine") or shutil.which("wine64") or "wine"
        self.wineserver = shutil.which("wineserver") or "wineserver"
        self.env = dict(os.environ)
        self.env["WINEPREFIX"] = self.path
        self.env.setdefault("WINEARCH", "win64")
        self.env.setdefault("WINEDEBUG", "-all")
        # No Mono or Gecko prompts when the prefix is made.
        self.env.setdefault("WINEDLLOVERRIDES", "mscoree,mshtml=")
        for name in ("DISPLAY", "WAYLAND_DISPLAY"):
            self.env.pop(name, None)

    def server_dir_name(self):
        # Wine names the server's folder after the prefix's device and inode,
        # and the server runs in that folder.
        st = os.stat(self.path)
        return f"server-{st.st_dev:x}-{st.st_ino:x}"

    def server(self):
        """The live server of the prefix, as an identity; None when none runs."""
        if not os.path.isdir(self.path):
            return None
        name = self.server_dir_name()
        for pid in pids():
            if not exe_name(pid).startswith("wineserver"):
                continue
            try:
                cwd = os.readlink(f"/proc/{pid}/cwd")
            except OSError:
                continue
            if os.path.basename(cwd) == name:
                ident = identity(pid)
                if ident is not None and alive(ident):
                    return ident
        return None

    def of_prefix(self, pid):
        try:
            with open(f"/proc/{pid}/environ", "rb") as f:
                for entry in f.read().split(b"\0"):
                    if entry.startswith(b"WINEPREFIX="):
                        value = os.fsdecode(entry[len(b"WINEPREFIX="):])
                        return os.path.realpath(value) == self.path
            cwd = os.readlink(f"/proc/{pid}/cwd")
        except OSError:
            return False
        return cwd == self.path or cwd.startswith(self.path + os.sep)

    def wine_processes(self):
        """Every live Wine process of the prefix, the servers among them."""
        found = []
        for pid in pids():
            if pid != os.getpid() and exe_name(pid).startswith("wine") and self.of_prefix(pid):
                ident = identity(pid)
                if ident is not None and alive(ident):
                    found.append(ident)
        return found

    def lock(self):
        return FileLock(os.path.join(self.state_dir, "lock"))

    def run_quietly(self, args, timeout, log=None):
        """A Wine command with no output of ours attached: Wine's background
        processes that it starts would keep a pipe of ours open. `log`: a
        file that takes its standard error."""
        err = subprocess.DEVNULL
        if log is not None:
            os.makedirs(self.state_dir, exist_ok=True)
            err = open(log, "ab")
        try:
            subprocess.run(args, env=self.env, stdin=subprocess.DEVNULL,
                           stdout=subprocess.DEVNULL, stderr=err,
                           start_new_session=True, timeout=timeout)
        except subprocess.TimeoutExpired:
            say(f"{' '.join(args)} did not end in {timeout} s")
        finally:
            if log is not None:
                err.close()

    def ensure_server(self):
        """A live persistent server with its background processes started;
        what a dead server left behind is ended first."""
        with self.lock():
            server = self.server()
            if server is not None:
                # Anything started before the live server served a dead one.
                left = [i for i in self.wine_processes() if i[1] < server[1]]
                self.end_left_behind(left)
                return server
            self.end_left_behind(self.wine_processes())
            if not os.path.exists(os.path.join(self.path, "system.reg")):
                say(f"making the Wine prefix {self.path}")
                self.run_quietly([self.wine, "wineboot", "--init"], 600)
                self.run_quietly([self.wineserver, "-k"], 60)
            # What a server says as it dies (a failed assertion) is kept.
            self.run_quietly([self.wineserver, "-p"], 60, log=self.server_log())
            deadline = time.monotonic() + 30
            while server is None and time.monotonic() < deadline:
                server = self.server()
                if server is None:
                    time.sleep(0.05)
            if server is None:
                say("no Wine server could be started")
                return None
            # Wine's background processes, started now and detached.
            self.run_quietly([self.wine, "cmd.exe", "/c", "exit"], 120)
            return server

    def end_left_behind(self, idents):
        if not idents:
            return
        still = end_all(idents)
        say(f"ended {len(idents) - len(still)} Wine processes that a dead server left behind"
            + (f"; {len(still)} would not end" if still else ""))

    def stop(self):
        """Ends the server and every Wine process of the prefix; the number
        of those that would not end."""
        if not os.path.isdir(self.path):
            return 0
        with self.lock():
            self.run_quietly([self.wineserver, "-k"], 60)
            left = self.wine_processes()
            still = end_all(left)
            if left:
                say(f"ended {len(left) - len(still)} Wine processes that outlived the server")
            for pid, _ in still:
                say(f"Wine process {pid} ({exe_name(pid)}) would not end")
            return len(still)

    # The record of deaths: a line per run that a death cut short.
    def deaths_file(self):
        return os.path.join(self.state_dir, "deaths")

    def server_log(self):
        return os.path.join(self.state_dir, "wineserver.log")

    def unstarted_file(self):
        return os.path.join(self.state_dir, "unstarted")

    def record_death(self, server, label):
        self.append(self.deaths_file(), f"{server[0]}-{server[1]} {label}")

    def record_unstarted(self, label):
        self.append(self.unstarted_file(), label)

    def append(self, path, line):
        # One write of a whole line: the runs of a parallel ctest share it.
        os.makedirs(self.state_dir, exist_ok=True)
        fd = os.open(path, os.O_WRONLY | os.O_CREAT | os.O_APPEND, 0o644)
        try:
            os.write(fd, (line + "\n").encode())
        finally:
            os.close(fd)

    def forget_deaths(self):
        for path in (self.deaths_file(), self.server_log(), self.unstarted_file()):
            try:
                os.remove(path)
            except FileNotFoundError:
                pass

    def summary(self):
        lines = [line.split(" ", 1) for line in read_lines(self.deaths_file())]
        servers = []
        for server, _ in lines:
            if server not in servers:
                servers.append(server)
        text = f"Wine's server died {len(servers)} times during the run"
        if lines:
            text += (f"; {len(lines)} runs were under it (each ran again unless it had"
                     " passed already):")
            text += "".join(f"\n  {label}" for _, label in lines)
        unstarted = read_lines(self.unstarted_file())
        if unstarted:
            text += (f"\n{len(unstarted)} runs wrote nothing and ended at once (did Wine start"
                     " them?); they were run again:")
            text += "".join(f"\n  {label}" for label in unstarted)
        said = read_lines(self.server_log())
        if said:
            text += f"\nWine's server said ({self.server_log()}):"
            text += "".join(f"\n  {line}" for line in said[-20:])
        return text


def read_lines(path):
    try:
        with open(path, "rb") as f:
            return [line for line in f.read().decode("utf-8", "replace").splitlines() if line]
    except FileNotFoundError:
        return []


class FileLock:
    def __init__(self, path):
        self.path = path

    def __enter__(self):
        os.makedirs(os.path.dirname(self.path), exist_ok=True)
        # Not inherited (Python's default), so a server started under the
        # lock does not hold it.
        self.fd = os.open(self.path, os.O_RDWR | os.O_CREAT, 0o644)
        fcntl.flock(self.fd, fcntl.LOCK_EX)
        return self

    def __exit__(self, *exc):
        os.close(self.fd)


# --- one run ---------------------------------------------------------------

class Output:
    """Passes a program's output on as it comes, and reads its own verdict
    from its standard output."""

    def __init__(self, out_fd, err_fd):
        self.sinks = {out_fd: sys.stdout.buffer, err_fd: sys.stderr.buffer}
        self.out_fd = out_fd
        self.partial = b""
        self.passed = False
        self.failed = False
        self.bytes = 0

    def open(self):
        return bool(self.sinks)

    def copy(self, wait):
        """Copies what is ready within `wait` seconds; False if nothing was."""
        if not self.sinks:
            return False
        ready, _, _ = select.select(list(self.sinks), [], [], wait)
        for fd in ready:
            data = os.read(fd, 65536)
            if not data:
                del self.sinks[fd]
                continue
            self.bytes += len(data)
            self.sinks[fd].write(data)
            self.sinks[fd].flush()
            if fd == self.out_fd:
                self.scan(data)
        return bool(ready)

    def scan(self, data):
        lines = (self.partial + data).split(b"\n")
        self.partial = lines.pop()
        for line in lines:
            self.judge(line)

    def judge(self, line):
        line = line.rstrip(b"\r")
        self.passed |= line.startswith(PASS_LINE)
        self.failed |= line.startswith(FAIL_LINE)

    def finish(self):
        if self.partial:
            self.judge(self.partial)
            self.partial = b""

    def own_pass(self):
        return self.passed and not self.failed


class Run:
    def __init__(self, status, output, died, timed_out, seconds):
        self.status = status
        self.output = output
        self.died = died
        self.timed_out = timed_out
        self.seconds = seconds


def run_once(prefix, command, server, timeout):
    child = subprocess.Popen(command, env=prefix.env, stdin=subprocess.DEVNULL,
                             stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                             start_new_session=True)
    output = Output(child.stdout.fileno(), child.stderr.fileno())
    started = time.monotonic()
    deadline = started + timeout
    next_check = 0.0
    died = timed_out = False
    try:
        while child.poll() is None:
            output.copy(0.05)
            now = time.monotonic()
            if now >= next_check:
                next_check = now + POLL_SECONDS
                if server is None or not alive(server):
                    died = True
                    break
            if now >= deadline:
                timed_out = True
                break
    finally:
        # Also what the program left in its own group.
        end_group(child)
        child.wait()
    seconds = time.monotonic() - started
    last = time.monotonic()
    while output.open() and time.monotonic() - last < DRAIN_QUIET_SECONDS:
        if output.copy(0.05):
            last = time.monotonic()
    output.finish()
    child.stdout.close()
    child.stderr.close()
    if server is None or not alive(server):
        died = True
    status = child.returncode if child.returncode >= 0 else 128 - child.returncode
    return Run(status, output, died, timed_out, seconds)


def label_of(command):
    for arg in command:
        if arg.startswith("--gtest_filter="):
            return os.path.basename(command[0]) + " " + arg[len("--gtest_filter="):]
    return " ".join(os.path.basename(a) if i == 0 else a for i, a in enumerate(command))


def run(prefix, command, windows_program):
    listing = "--gtest_list_tests" in command
    full = [prefix.wine] + command if windows_program else command
    label = label_of(command)
    timeout = env_number("EAS_WINE_RUN_TIMEOUT", 120)
    reruns = env_number("EAS_WINE_RERUNS", 5)
    unstarted = 0
    attempt = 0
    while attempt <= reruns:
        attempt += 1
        server = prefix.ensure_server()
        result = run_once(prefix, full, server, timeout)
        finished = result.status == 0 and (listing or result.output.own_pass())
        if not finished and not result.died:
            # The programs of a dying server may fail a moment before it
            # is seen to die.
            time.sleep(DEATH_GRACE_SECONDS)
            result.died = server is None or not alive(server)
        if result.died:
            if server is not None:
                prefix.record_death(server, f"{label} (run {attempt})")
            if finished:
                say("Wine's server died after the program had passed; the pass stands")
                return 0
            if attempt <= reruns:
                say(f"Wine's server died; running again (run {attempt + 1} of at most "
                    f"{reruns + 1})")
                continue
            say(f"Wine's server died in each of {attempt} runs; counted failed")
            return 1
        if result.timed_out:
            say(f"still running after {timeout} s on a live Wine server: ended, counted failed")
            return 1
        if finished:
            return 0
        if (windows_program and result.output.bytes == 0
                and result.seconds < UNSTARTED_SECONDS and unstarted < UNSTARTED_RERUNS):
            # Not a byte, not even the first line of the test framework:
            # Wine most likely did not start the program, which a busy suite
            # sees now and then on a live server. A program that cannot
            # start for real (a broken DLL) fails the same way each time.
            unstarted += 1
            attempt -= 1
            prefix.record_unstarted(f"{label} (status {result.status})")
            say(f"the program wrote nothing and ended with status {result.status} after "
                f"{result.seconds:.2f} s (did Wine start it?); running again")
            continue
        if result.status == 0:
            say("exited with status 0 without the program's own pass line: counted failed")
            return 1
        say(f"exited with status {result.status}")
        return result.status
    return 1


def check_log(path):
    """Reads ctest's log: each passed test that ran through the launcher
    must show the program's own pass line in its output."""
    with open(path, "rb") as f:
        text = f.read().decode("utf-8", "replace")
    launched = shown = native = 0
    missing = []
    for block in re.split(r"\n(?=\d+/\d+ Testing: )", text)[1:]:
        name = block.split("\n", 1)[0].split("Testing: ", 1)[1].strip()
        if "\nTest Passed." not in block:
            continue
        command = re.search(r"^Command: (.*)$", block, re.M)
        if command is None or "wine_launcher.py" not in command.group(1):
            native += 1
            continue
        launched += 1
        output = block.split("\nOutput:\n", 1)[-1].split("<end of output>", 1)[0]
        lines = [line.rstrip("\r") for line in output.splitlines()]
        if any(line.startswith(PASS_LINE.decode()) for line in lines):
            shown += 1
        else:
            missing.append(name)
    print(f"ctest's log: {shown} of {launched} passed tests run under Wine show the program's "
          f"own pass line; {native} passed checks ran on the build machine")
    for name in missing:
        print(f"  no pass line of its own: {name}")
    return 0 if not missing and launched > 0 else 1


def main(argv):
    args = list(argv)
    prefix_path = None
    action = "program"
    while args:
        if args[0].startswith("--prefix="):
            prefix_path = args.pop(0)[len("--prefix="):]
        elif args[0] == "--prefix" and len(args) > 1:
            args.pop(0)
            prefix_path = args.pop(0)
        elif args[0] in ("--host", "--start", "--stop", "--summary", "--server-pid"):
            action = args.pop(0)[2:]
        elif args[0] == "--check-log" and len(args) > 1:
            return check_log(args[1])
        elif args[0] == "--":
            args.pop(0)
            break
        else:
            break
    if prefix_path is None:
        say("usage: wine_launcher.py --prefix P [--host|--start|--stop|--summary|"
            "--server-pid] [program [args...]]")
        return 2
    prefix = Prefix(prefix_path)
    if action == "start":
        prefix.forget_deaths()
        return 0 if prefix.ensure_server() is not None else 1
    if action == "stop":
        return 0 if prefix.stop() == 0 else 1
    if action == "summary":
        print(prefix.summary())
        return 0
    if action == "server-pid":
        server = prefix.server()
        if server is None:
            return 1
        print(server[0])
        return 0
    if not args:
        say("no program to run")
        return 2

    def ended(signum, _frame):
        raise SystemExit(128 + signum)

    signal.signal(signal.SIGTERM, ended)
    signal.signal(signal.SIGINT, ended)
    return run(prefix, args, action == "program")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
