#!/usr/bin/python3
"""The window as a screen reader sees it over AT-SPI: starts the program,
walks its tree, sets piece number 2 through the Value interface, presses
"$Piece (get)" through the Action interface and waits for the notification a
reader speaks, then asks for the word at the end of the subject text.

Usage: ReaderCheck.py DBUS_RUN_SESSION XVFB PROGRAM

Each run is private, so that runs side by side cannot meet: its own D-Bus
session and runtime directory (where the accessibility bus puts its socket),
and its own Xvfb, which picks a free display itself (-displayfd) rather than
trusting lock files. The display is proved to answer before the program
starts, so that a display that failed is reported as such.
"""
import ctypes
import os
import select
import subprocess
import sys
import tempfile
import time


def run_privately(dbus_run_session, xvfb, program):
    with tempfile.TemporaryDirectory() as runtime:
        env = dict(os.environ, XDG_RUNTIME_DIR=runtime)
        return subprocess.call([dbus_run_session, "--", sys.executable, __file__, "--inside",
                                xvfb, program], env=env)


if __name__ == "__main__" and sys.argv[1] != "--inside":
    sys.exit(run_privately(*sys.argv[1:4]))

import pyatspi  # noqa: E402  (only inside the private session)
from gi.repository import GLib  # noqa: E402

failures = []


def check(ok, what):
    print(("ok     " if ok else "FAILED ") + what, flush=True)
    if not ok:
        failures.append(what)


def end_with_us():
    """Makes a child die with this process: pyatspi can abort it outright, and
    a server or window left behind would outlive the test."""
    ctypes.CDLL(None, use_errno=True).prctl(1, 15)  # PR_SET_PDEATHSIG, SIGTERM


def start_display(xvfb, log):
    """Starts Xvfb and returns it with its display name once a client has
    connected to it, or None for the name if it never became usable."""
    read, write = os.pipe()
    server = subprocess.Popen([xvfb, "-displayfd", str(write), "-nolisten", "tcp",
                               "-screen", "0", "1024x768x24"],
                              pass_fds=(write,), stdout=log, stderr=log,
                              preexec_fn=end_with_us)
    os.close(write)
    number = b""
    with os.fdopen(read, "rb") as pipe:
        # Xvfb writes the number once it accepts connections; EOF if it dies.
        while not number.endswith(b"\n") and select.select([pipe], [], [], 30)[0]:
            chunk = os.read(pipe.fileno(), 16)
            if not chunk:
                break
            number += chunk
    if not number.strip().isdigit():
        return server, None
    display = ":" + number.decode().strip()
    xcb = ctypes.CDLL("libxcb.so.1")
    xcb.xcb_connect.restype = ctypes.c_void_p
    xcb.xcb_connection_has_error.argtypes = [ctypes.c_void_p]
    xcb.xcb_disconnect.argtypes = [ctypes.c_void_p]
    connection = xcb.xcb_connect(display.encode(), None)
    usable = xcb.xcb_connection_has_error(connection) == 0
    xcb.xcb_disconnect(connection)
    return server, display if usable else None


def find_application(program, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline and program.poll() is None:
        for app in pyatspi.Registry.getDesktop(0):
            try:
                if app is not None and app.get_process_id() == program.pid and app.childCount > 0:
                    return app
            except GLib.Error:
                pass
        time.sleep(0.2)
    return None


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def main():
    with tempfile.TemporaryFile() as log:
        server, display = start_display(sys.argv[2], log)
        try:
            check(display is not None, f"Xvfb serves a display: {display}")
            if display is not None:
                read_the_window(sys.argv[3], display)
        finally:
            server.terminate()
            server.wait()
        if display is None:
            log.seek(0)
            sys.stdout.write(log.read().decode(errors="replace"))


def read_the_window(path, display):
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
               DISPLAY=display)
    program = subprocess.Popen([path], env=env, preexec_fn=end_with_us)
    try:
        app = find_application(program, 20)
        status = program.poll()
        check(app is not None, "the program is on the AT-SPI bus"
              + ("" if status is None else f" (it exited with status {status})"))
        if app is None:
            return
        nodes = {}
        for node in walk(app):
            if node.name:
                nodes.setdefault(node.name, node)
        spin = nodes.get("Piece number for $Piece (get)")
        button = nodes.get("$Piece (get)")
        subject = nodes.get("Subject text")
        check(spin is not None and button is not None and subject is not None,
              "the tree holds the spin box, the button and the subject text by name")
        if None in (spin, button, subject):
            return
        check(spin.getRole() == pyatspi.ROLE_SPIN_BUTTON, "the spin box is a spin button")
        arrows = sorted(spin.getChildAtIndex(i).name for i in range(spin.childCount))
        check(arrows == ["Decrease", "Increase"], f"its arrows are named: {arrows}")
        spin.queryValue().currentValue = 2
        check(spin.queryValue().currentValue == 2, "the Value interface sets piece number 2")

        heard = []

        def on_showing(event):
            if event.source.getRole() == pyatspi.ROLE_NOTIFICATION and event.detail1 == 1:
                heard.append(event.source.name)
                pyatspi.Registry.stop()

        def press():
            action = button.queryAction()
            names = [action.getName(i) for i in range(action.nActions)]
            action.doAction(names.index("Press"))
            return False

        pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
        GLib.timeout_add(200, press)
        GLib.timeout_add(10000, lambda: pyatspi.Registry.stop() or False)
        pyatspi.Registry.start()
        pyatspi.Registry.deregisterEventListener(on_showing, "object:state-changed:showing")
        check(heard == ["Output: DEF"], f"pressing it is heard as a notification: {heard}")

        text = subject.queryText()
        end = text.characterCount
        for boundary, label, expected in ((pyatspi.TEXT_BOUNDARY_WORD_START, "word", "YZ"),
                                          (pyatspi.TEXT_BOUNDARY_SENTENCE_START, "sentence",
                                           text.getText(0, end))):
            start = time.monotonic()
            got = text.getTextAtOffset(end, boundary)[0]
            seconds = time.monotonic() - start
            check(seconds < 1.0 and got == expected,
                  f"the {label} at the end of the subject text: {got!r} in {seconds:.3f} s")
    finally:
        program.terminate()
        try:
            program.wait(5)
        except subprocess.TimeoutExpired:
            program.kill()
            failures.append("the program did not quit when asked")


if __name__ == "__main__":
    main()
    sys.exit(1 if failures else 0)
