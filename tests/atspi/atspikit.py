#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the screen-reader tests share: the events a screen reader hears,
waiting for them, and finding controls as it finds them. Roles are
compared as AT-SPI's constants, as a screen reader compares them: their
names change between versions ("push button" is "button" in newer ones)."""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

events = []


def record(event):
    try:
        source = event.source
        events.append((event.type, source.getRole(), source.name, event.detail1, event.any_data))
    except Exception as error:  # the object may be gone already
        events.append((event.type, "gone", str(error), 0, None))


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def fail(message):
    print("FAIL:", message)
    print("events of the step:")
    for event in events:
        print("   ", event)
    sys.exit(1)


def wait_for(what, test, seconds=10):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump(0.05)
        found = test()
        if found:
            return found
    fail(what)


def focused(role, name):
    """The last focus event names this control."""
    def test():
        gained = [e for e in events if e[0] == "object:state-changed:focused" and e[3] == 1]
        return gained and gained[-1][1] == role and gained[-1][2] == name
    return test


def text_inserted(text):
    return lambda: any(e[0].startswith("object:text-changed:insert") and e[4] == text for e in events)


def find(root, role, name):
    for child in walk(root):
        if child.getRole() == role and child.name == name:
            return child
    return None


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def press(app, name, binding=""):
    """Presses the shown button named so, whose key is `binding`."""
    button = wait_for("a shown button named %r" % name,
                      lambda: next((b for b in walk(app) if b.getRole() == pyatspi.ROLE_PUSH_BUTTON
                                    and b.name == name and showing(b)), None))
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        fail("%r offers no press action: %s" % (name, names))
    index = names.index("Press")
    if action.getKeyBinding(index) != binding:
        fail("%r has the key binding %r, not %r" % (name, action.getKeyBinding(index), binding))
    events.clear()
    action.doAction(index)


def step(title):
    print("--", title)


def listen():
    for kind in ("object:state-changed:focused", "object:text-changed", "object:property-change:accessible-name",
                 "object:property-change:accessible-description"):
        pyatspi.Registry.registerEventListener(record, kind)


def stop(process):
    """Ends a program that was started for the test, whatever state it is in."""
    process.terminate()
    try:
        process.wait(10)
    except subprocess.TimeoutExpired:
        process.kill()
