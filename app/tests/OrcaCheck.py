#!/usr/bin/python3
"""The window with the real screen reader, Orca, driven by keys as a blind
user drives it: the Tab walk, a spin box's arrows and typed value, a
command's result, the window's title, and keypad Enter (Orca's where-am-I)
on "$Piece (set)" while Orca is busy, which must leave the subject alone.
Prints each step with what Orca said.

Usage: OrcaCheck.py DBUS_RUN_SESSION XVFB PROGRAM

The set-up is private to the run: a home of its own, where speech-dispatcher
is told to write each utterance to a file (its generic module, with ALSA's
null device, since there is no sound card) and Orca keeps its settings; a
D-Bus session with its accessibility bus; Xvfb with openbox; Orca's debug
log through a terminal, so that it is written a line at a time; Orca in a
PID namespace of its own, where it can see and end no process but its own
(a stand-in orca beside it must survive). Keys go through XTest (xdotool).
Every process started is ended with the check.
"""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))

SPEECHD_CONF = """\
LogLevel 2
AudioOutputMethod "alsa"
AddModule "file" "sd_generic" "file.conf"
DefaultModule file
DefaultLanguage "en"
Timeout 30
"""
# sd_generic quotes $DATA for the shell itself.
MODULE_CONF = """\
GenericExecuteSynth "printf '%s\\\\n' \\'$DATA\\' >> {spoken}"
GenericCmdDependency "printf"
AddVoice "en" "MALE1" "file"
DefaultVoice "file"
GenericLanguage "en" "en" "utf-8"
"""


def run_privately(dbus_run_session, xvfb, program):
    home = tempfile.mkdtemp(prefix="orca-check-")
    try:
        config = os.path.join(home, ".config", "speech-dispatcher")
        os.makedirs(os.path.join(config, "modules"))
        spoken = os.path.join(home, "spoken.txt")
        with open(os.path.join(config, "speechd.conf"), "w") as f:
            f.write(SPEECHD_CONF)
        with open(os.path.join(config, "modules", "file.conf"), "w") as f:
            f.write(MODULE_CONF.format(spoken=spoken))
        with open(os.path.join(home, ".asoundrc"), "w") as f:
            f.write("pcm.!default { type null }\nctl.!default { type null }\n")
        runtime = os.path.join(home, "runtime")
        os.mkdir(runtime, 0o700)
        env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=runtime,
                   XDG_CONFIG_HOME=os.path.join(home, ".config"),
                   XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                   XDG_CACHE_HOME=os.path.join(home, ".cache"))
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS"):
            env.pop(name, None)
        status = subprocess.call([dbus_run_session, "--", sys.executable, __file__, "--inside",
                                  xvfb, program, home], env=env)
        # speech-dispatcher forks away from its parent: end it by its pid file.
        for pid_file in ("speech-dispatcher/pid/speech-dispatcher.pid",):
            try:
                with open(os.path.join(runtime, pid_file)) as f:
                    os.kill(int(f.read().split()[0]), signal.SIGTERM)
            except (OSError, ValueError, IndexError):
                pass
        return status
    finally:
        shutil.rmtree(home, ignore_errors=True)


# Orca itself can fall silent on a loaded machine: its log and its speech
# stop together, whatever the program does. A run that failed with Orca
# silent at some step is made once more, from nothing; a second failure
# stands.
SILENT = 3

if __name__ == "__main__" and sys.argv[1] != "--inside":
    status = run_privately(*sys.argv[1:4])
    if status == SILENT:
        print("Orca fell silent during the run: once more, from a fresh start", flush=True)
        status = run_privately(*sys.argv[1:4])
    sys.exit(1 if status == SILENT else status)

sys.path.insert(0, HERE)
import pyatspi  # noqa: E402  (only inside the private session)
from ReaderCheck import check, end_with_us, failures, find_application, start_display, walk  # noqa: E402

rows = []  # (step, what Orca said, as expected)
silent = []  # steps at which Orca said nothing at all


class Speech:
    """What Orca has said since the last look, from speech-dispatcher's file."""

    def __init__(self, path):
        self.path, self.seen = path, 0

    def size(self):
        try:
            return os.path.getsize(self.path)
        except OSError:
            return 0

    def settle(self, quiet=0.5, most=8.0, first=5.0):
        """Waits for Orca to begin speaking (up to `first` seconds: a loaded
        machine slows it down), then until nothing new has been said for
        `quiet` seconds; returns the lines said since the last call."""
        start = time.monotonic()
        size = self.size()
        while self.size() == size and time.monotonic() - start < first:
            time.sleep(0.05)
        last_change = time.monotonic()
        size = self.size()
        while time.monotonic() - last_change < quiet and time.monotonic() - start < most:
            time.sleep(0.05)
            if self.size() != size:
                size, last_change = self.size(), time.monotonic()
        with open(self.path, "rb") as f:
            f.seek(self.seen)
            new = f.read()
        self.seen += len(new)
        return [line for line in new.decode(errors="replace").splitlines() if line.strip()]

    def until(self, heard, done, seconds=5.0):
        """Goes on listening, after `heard`, until `done(heard)` or for
        `seconds`: on a loaded machine Orca may echo a key, pause, and only
        then speak what the key did."""
        deadline = time.monotonic() + seconds
        while not done(heard) and time.monotonic() < deadline:
            heard = heard + self.settle(quiet=0.3, most=1.0, first=1.0)
        return heard

    def wait_for(self, pattern, seconds):
        """Listens until a line matches `pattern`, for `seconds` at most."""
        return self.until([], lambda heard: any(re.search(pattern, line) for line in heard),
                          seconds)


def keys(*names, delay=None):
    command = ["xdotool", "key"] + (["--delay", str(delay)] if delay is not None else []) + list(names)
    subprocess.run(command, check=True)


def step(speech, name, action, expect):
    """Runs `action`, and checks what Orca says then with `expect`, a
    function of the lines heard."""
    action()
    heard = speech.until(speech.settle(), expect)
    if not heard:
        silent.append(name)
    ok = bool(expect(heard))
    rows.append((name, " / ".join(heard), ok))
    check(ok, f"{name}: Orca said {heard}")
    return heard


def focused(app):
    for node in walk(app):
        try:
            if node.getState().contains(pyatspi.STATE_FOCUSED):
                return node
        except Exception:  # a node that went away while walking
            pass
    return None


def labels(node):
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return names


def by_name(app, name):
    return [node for node in walk(app) if node.name == name]


def said(heard, *words):
    text = " ".join(heard)
    return all(word in text for word in words)


def main():
    xvfb, program, home = sys.argv[2:5]
    processes = []
    with tempfile.TemporaryFile() as log:
        server, display = start_display(xvfb, log)
        processes.append(server)
        try:
            check(display is not None, f"Xvfb serves a display: {display}")
            if display is not None:
                with_orca(program, display, home, processes)
        finally:
            for process in reversed(processes):
                if process.poll() is None:
                    process.terminate()
                    try:
                        process.wait(5)
                    except subprocess.TimeoutExpired:
                        process.kill()
    if failures:
        for name in ("program.log", "orca.log"):
            try:
                with open(os.path.join(home, name), errors="replace") as f:
                    lines = f.readlines()
                print(f"--- the last of {name}:\n" + "".join(lines[-80:]))
            except OSError:
                pass
    print("\n| step | Orca said | as expected |\n|---|---|---|")
    for name, heard, ok in rows:
        print(f"| {name} | {heard or '(nothing)'} | {'yes' if ok else 'NO'} |")


# PID 1 of Orca's namespace: it starts the command, reaps what is left to
# it (speech-dispatcher's daemon, once Orca goes), and ends with the
# command, taking every process of the namespace with it.
INIT = """import os, sys
child = os.fork()
if child == 0:
    os.execvp(sys.argv[1], sys.argv[1:])
while True:
    pid, status = os.wait()
    if pid == child:
        sys.exit(os.waitstatus_to_exitcode(status))
"""


def own_processes(command):
    """`command` run in a PID namespace of its own, with its own /proc:
    Orca looks for other Orcas of its user there (and ends them with
    --replace), so there it finds none but its own, and no other is
    touched. A user namespace lets a user that is not root make one."""
    user = [] if os.geteuid() == 0 else ["--user", "--map-current-user"]
    namespaces = user + ["--pid", "--fork", "--mount-proc", "--kill-child"]
    # In a chroot (a bare release's test) the root is no mount point whose
    # propagation unshare could make private; there the mounts stay as they
    # are, the new /proc landing under the chroot's own.
    if subprocess.run(["unshare"] + namespaces + ["true"], stdout=subprocess.DEVNULL,
                      stderr=subprocess.DEVNULL).returncode != 0:
        namespaces = ["--propagation", "unchanged"] + namespaces
    return ["unshare"] + namespaces + [sys.executable, "-c", INIT] + command


def with_orca(path, display, home, processes):
    os.environ["DISPLAY"] = display  # for xdotool
    env = dict(os.environ)
    processes.append(subprocess.Popen(["openbox"], env=env, stdout=subprocess.DEVNULL,
                                      stderr=subprocess.DEVNULL, preexec_fn=end_with_us))
    spoken = os.path.join(home, "spoken.txt")
    open(spoken, "w").close()
    speech = Speech(spoken)
    # Orca opens its log with Python's default buffering, which is a line at a
    # time only on a terminal: `script` gives it one and copies it out.
    orca_log = os.path.join(home, "orca.log")
    # A process of this user named orca, as a user's own screen reader is:
    # ours must neither see nor end it.
    stand_in = os.path.join(home, "orca")
    shutil.copy("/bin/sleep", stand_in)
    bystander = subprocess.Popen([stand_in, "600"], preexec_fn=end_with_us)
    processes.append(bystander)
    orca = subprocess.Popen(
        own_processes(["script", "-qfec", "orca --debug-file /dev/tty", orca_log]), env=env,
        stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
        preexec_fn=end_with_us)
    processes.append(orca)
    heard = speech.wait_for("Screen reader on", 60)
    check(said(heard, "Screen reader on"), f"Orca starts and speaks: {heard}")
    if not said(heard, "Screen reader on"):
        return

    app_log = open(os.path.join(home, "program.log"), "w+")
    program = subprocess.Popen([path], env=dict(env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                                                QT_QPA_PLATFORM="xcb"),
                               stdout=app_log, stderr=subprocess.STDOUT, preexec_fn=end_with_us)
    processes.append(program)
    app = find_application(program, 20)
    check(app is not None, "the program is on the AT-SPI bus")
    if app is None:
        return
    heard = speech.wait_for("Form1", 15)
    rows.append(("the window appears", " / ".join(heard), said(heard, "Form1")))
    check(said(heard, "Form1"), f"the window is spoken by its title: {heard}")
    frames = [app.getChildAtIndex(i) for i in range(app.childCount)]
    check(any(f.getRole() == pyatspi.ROLE_FRAME and f.name == "Form1" for f in frames),
          f"the window is a frame named Form1: {[(f.getRoleName(), f.name) for f in frames]}")

    # The Tab walk: each stop spoken with its name and its role.
    first, stops = None, []
    for _ in range(40):
        keys("Tab")
        heard = speech.settle()
        node = focused(app)
        if node is None:
            check(False, "a control has the focus after Tab")
            break
        label = (node.name, node.getRoleName())
        if label == first:
            break
        if not heard:
            silent.append(f"Tab to {node.name}")
        first = first or label
        stops.append(label)
        # Orca names a box by its visible label where one labels it.
        names = [node.name] + labels(node)
        heard = speech.until(heard, lambda h: any(said(h, n, node.getRoleName()) for n in names))
        ok = any(said(heard, name, node.getRoleName()) for name in names)
        rows.append((f"Tab to {node.name}", " / ".join(heard), ok))
        check(ok, f"Tab to {label}: Orca said {heard}")
    check(len(stops) == 33, f"the Tab walk comes back after 33 stops: {len(stops)}")

    check(orca.poll() is None, f"Orca still runs after the Tab walk (status {orca.poll()})")
    check(bystander.poll() is None, "another process named orca, of this user, still runs")
    spin = by_name(app, "Piece number for $Piece (get)")[0]
    spin.queryComponent().grabFocus()
    speech.settle()
    keys("ctrl+a")
    subprocess.run(["xdotool", "type", "0"], check=True)
    speech.settle()
    for key, value in (("Up", "1"), ("Up", "2"), ("Up", "3"), ("Down", "2")):
        step(speech, f"{key} in the piece number", lambda key=key: keys(key),
             lambda heard, value=value: value in heard)
    step(speech, "type 7 at its end", lambda: keys("End", "7"), lambda heard: "27" in heard)
    step(speech, "BackSpace", lambda: keys("BackSpace"), lambda heard: "2" in heard)

    button = by_name(app, "$Piece (get)")[0]
    button.queryComponent().grabFocus()
    speech.settle()
    step(speech, "Space on $Piece (get)", lambda: keys("space"),
         lambda heard: said(heard, "Output: DEF"))
    step(speech, "Orca's title command (Insert+keypad Enter)", lambda: keys("Insert+KP_Enter"),
         lambda heard: said(heard, "Form1"))

    # Keypad Enter while Orca is busy with fast typing: Qt hands the program
    # a key Orca has not claimed in 100 ms; "$Piece (set)" must not run.
    subject = by_name(app, "Subject text")[0].queryText()
    before = subject.getText(0, -1)
    typing = by_name(app, "Characters to replace for $TRanslate")[0]
    setter = by_name(app, "$Piece (set)")[0]
    app_log.seek(0, os.SEEK_END)
    late_from = app_log.tell()
    unchanged = 0
    for _ in range(10):
        typing.queryComponent().grabFocus()
        subprocess.run(["xdotool", "type", "--delay", "1", "abcdefghijklmnopqrstuvwxyz0123456789"],
                       check=True)
        setter.queryComponent().grabFocus()
        keys("KP_Enter")
        speech.settle(quiet=0.3, first=1.0)
        unchanged += subject.getText(0, -1) == before
    app_log.flush()
    app_log.seek(late_from)
    late = app_log.read().count("keyEventError")
    ok = unchanged == 10
    rows.append(("keypad Enter on $Piece (set) after fast typing, 10 times",
                 f"subject unchanged {unchanged} of 10; keys Qt gave up waiting on: {late}", ok))
    check(ok, f"the subject is unchanged after each of 10 keypad Enters ({late} keys came late)")

    # A long box: INPUT holding 300,000 characters, entered by Shift+Tab
    # from the button after it, named before its text is read. How long
    # that takes is a figure, printed, not checked: the goal is 1 s, but
    # Orca 43 speaks nothing of the focus until it has run its repeated-
    # character pass over the whole line, which takes time quadratic in
    # its length (seconds at 300,000), so the wait allows for that.
    by_name(app, "Subject text")[0].queryEditableText().setTextContents("ABC^DEF^" * 37500)
    check(subject.characterCount == 300000, f"INPUT holds {subject.characterCount} characters")
    by_name(app, "$Piece (get)")[0].queryComponent().grabFocus()
    speech.settle()
    keys("shift+Tab")
    pressed = time.monotonic()
    spoken, waited = "", None
    while time.monotonic() - pressed < 30:
        with open(speech.path, "rb") as f:
            f.seek(speech.seen)
            spoken = f.read().decode(errors="replace")
        if "INPUT" in spoken and "text" in spoken:
            waited = time.monotonic() - pressed
            break
        time.sleep(0.02)
    heard = speech.settle(quiet=0.3, first=0.5)
    # Lines the step before left unspoken may come first: the order that
    # matters is the name's before the text's.
    named = next((i for i, line in enumerate(heard) if "INPUT" in line), None)
    read = next((i for i, line in enumerate(heard) if "ABC^DEF^ABC^DEF" in line), len(heard))
    check(named is not None and named < read,
          f"INPUT with 300,000 characters is named before its text is read: {heard[:4]}")
    print(f"figure: Shift+Tab into INPUT holding 300,000 characters, named after "
          f"{'more than 30' if waited is None else round(waited, 2)} s", flush=True)


if __name__ == "__main__":
    main()
    sys.exit((SILENT if silent else 1) if failures else 0)
