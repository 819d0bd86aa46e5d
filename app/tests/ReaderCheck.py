#!/usr/bin/python3
"""The window as a screen reader sees it over AT-SPI: starts the program,
walks its tree, sets piece number 2 through the Value interface, presses
"$Piece (get)" through the Action interface and waits for the notification a
reader speaks, then asks for the word at the end of the subject text.

Usage: ReaderCheck.py PROGRAM   (under Xvfb and a private D-Bus session)
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

failures = []


def check(ok, what):
    print(("ok     " if ok else "FAILED ") + what, flush=True)
    if not ok:
        failures.append(what)


def find_application(pid, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            try:
                if app is not None and app.get_process_id() == pid and app.childCount > 0:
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
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    program = subprocess.Popen([sys.argv[1]], env=env)
    try:
        app = find_application(program.pid, 20)
        check(app is not None, "the program is on the AT-SPI bus")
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
