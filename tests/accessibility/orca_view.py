#!/usr/bin/python3
"""The game as Orca sees it over AT-SPI: the cabinet's tree (named pictures, no unnamed
buttons or lists) and the focus following the pause panel's light as it steps."""
import sys
import time

import pyatspi
from gi.repository import GLib

ESCAPE = 9  # the X keycode of Esc
PANEL_ORDER = ["Continue", "Demo", "Start 1P Vs Saucers", "Start 2P Co-Op"]
failures = []


def fail(what):
    failures.append(what)
    print("FAIL: " + what)


def game():
    for _ in range(300):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name and "orbivar" in app.name.lower():
                return app
        time.sleep(0.1)
    return None


def children(obj):
    return [c for c in obj if c is not None]


def cabinet(app):
    for window in children(app):
        if window.getRoleName() == "frame":
            return window
    return None


def check_tree(frame):
    named = {c.name: c for c in children(frame)}
    for name in ("START", "1P and 2P", "Playfield"):
        if name not in named:
            fail("the cabinet lists no %r (it lists %s)" % (name, sorted(named)))
    playfield = named.get("Playfield")
    if playfield is not None and "seconds" not in playfield.description:
        fail("the playfield's description has no clock: %r" % playfield.description)
    for child in children(frame):
        if not child.name and child.getRoleName() in ("push button", "image", "list", "list box"):
            fail("an unnamed %s in the cabinet's tree" % child.getRoleName())


def close_message(app):
    """The start-up message, closed as a reader's user would: its OK button's action."""
    for _ in range(100):
        for window in children(app):
            if window.getRoleName() == "alert":
                for panel in children(window):
                    for button in children(panel):
                        if button.name == "OK":
                            button.queryAction().doAction(0)
                            return True
        time.sleep(0.1)
    return False


def main():
    app = game()
    if app is None:
        print("FAIL: the game never appeared on the accessibility bus")
        return 1
    close_message(app)
    frame = cabinet(app)
    if frame is None:
        print("FAIL: no cabinet window")
        return 1
    check_tree(frame)

    read = []

    def on_focus(event):
        name = event.source.name
        if not read or read[-1] != name:
            read.append(name)
        if len(read) >= len(PANEL_ORDER):
            pyatspi.Registry.stop()

    def press_escape():
        if not read:
            pyatspi.Registry.generateKeyboardEvent(ESCAPE, None, pyatspi.KEY_PRESSRELEASE)
        return not read

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    # Esc pauses; pressed again only while nothing was read (the window was not ready).
    GLib.timeout_add(500, press_escape)
    GLib.timeout_add(4000, press_escape)
    GLib.timeout_add(60000, lambda: pyatspi.Registry.stop() or False)
    pyatspi.Registry.start()
    print("read: %s" % read)
    if read[: len(PANEL_ORDER)] != PANEL_ORDER:
        fail("the reader's focus went %s, not along the panel %s" % (read, PANEL_ORDER))
    return 1 if failures else 0


sys.exit(main())
