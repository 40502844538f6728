#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Uses the class-folder tool through the accessibility bus alone, as a
blind teacher's screen reader does: every control it can reach has a name,
and the hero is set and saved without a mouse.

    classfolder.py TOOL ASSETS_DIR

Needs a display, a D-Bus session with the accessibility bus and its
registry running (screenreader.sh starts them)."""
import os
import shutil
import subprocess
import sys
import tempfile

import pyatspi

from atspikit import fail, find, listen, press, showing, step, stop, wait_for, walk

TOOL, ASSETS = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
# The roles of what a teacher acts on; each must say what it is.
CONTROLS = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_SPIN_BUTTON,
            pyatspi.ROLE_TEXT, pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_TABLE, pyatspi.ROLE_COMBO_BOX}

work = tempfile.mkdtemp()
game = os.path.join(work, "game")
for folder in ("img", "data"):
    shutil.copytree(os.path.join(ASSETS, folder), os.path.join(game, folder))
with open(os.path.join(game, "hoclaptrinh"), "w") as program:
    program.write("#!/bin/sh\n")
os.chmod(os.path.join(game, "hoclaptrinh"), 0o755)
classes = os.path.join(work, "Lớp học")
made = subprocess.run([TOOL, "--game", game, "create", classes, "Lớp 6A"], capture_output=True, text=True)
if made.returncode != 0:
    fail("the command line did not make the class folder: %s%s" % (made.stdout, made.stderr))
folder = os.path.join(classes, "Lớp 6A")

listen()
tool = subprocess.Popen([TOOL, "--game", game, folder], stdin=subprocess.DEVNULL)
try:
    step("the tool appears on the bus, its window a frame named after the class")
    desktop = pyatspi.Registry.getDesktop(0)
    app = wait_for("an application named 'hoclaptrinh-lop'",
                   lambda: next((a for a in desktop if a is not None and a.name == "hoclaptrinh-lop"), None))
    window = wait_for("the window", lambda: find(app, pyatspi.ROLE_FRAME, "Học lập trình — Thư mục lớp: Lớp 6A"))

    tabs = wait_for("the tabs", lambda: next((t for t in walk(window) if t.getRole() == pyatspi.ROLE_PAGE_TAB_LIST), None))
    # The tab bar's scroll arrows are its children too.
    pages = [tab for tab in (tabs.getChildAtIndex(i) for i in range(tabs.childCount)) if tab.getRole() == pyatspi.ROLE_PAGE_TAB]
    names = [page.name for page in pages]
    if names != ["Ảnh", "Nhân vật", "Kiểm tra"]:
        fail("the tabs are %s" % names)

    # What shows that a tab is open: Qt says nothing of which tab is current.
    landmarks = {"Ảnh": (pyatspi.ROLE_TABLE, "Ảnh của thư mục lớp"), "Nhân vật": (pyatspi.ROLE_TEXT, "Tên nhân vật"),
                 "Kiểm tra": (pyatspi.ROLE_TABLE, "Kết quả kiểm tra từng tệp")}
    for page in pages:
        step("tab %r: every control on it has a name" % page.name)
        page.queryAction().doAction(0)
        role, name = landmarks[page.name]
        wait_for("the %s %r on tab %r" % (role, name, page.name),
                 lambda: any(c.getRole() == role and c.name.startswith(name) and showing(c) for c in walk(window)))
        shown = [c for c in walk(window) if c.getRole() in CONTROLS and showing(c)]
        unnamed = [c.getRoleName() for c in shown if not c.name]
        if unnamed:
            fail("controls without a name: %s" % unnamed)
        if len(shown) < 5:
            fail("only %d controls shown: %s" % (len(shown), [(c.getRoleName(), c.name) for c in shown]))
        print("   %d controls, each named" % len(shown))

    step("the hero is typed, chosen and saved through the bus")
    pages[1].queryAction().doAction(0)
    box = wait_for("the hero's name box", lambda: next((b for b in walk(window) if b.getRole() == pyatspi.ROLE_TEXT
                                                         and b.name.startswith("Tên nhân vật") and showing(b)), None))
    box.queryEditableText().setTextContents("Lê Thu Hà")
    wait_for("the box holds the name", lambda: box.queryText().getText(0, -1) == "Lê Thu Hà")
    girl = find(window, pyatspi.ROLE_RADIO_BUTTON, "Nữ (gai)")
    if girl is None:
        fail("no radio button 'Nữ (gai)'")
    girl.queryAction().doAction(0)
    wait_for("'Nữ (gai)' checked", lambda: girl.getState().contains(pyatspi.STATE_CHECKED))
    level = next((s for s in walk(window) if s.getRole() == pyatspi.ROLE_SPIN_BUTTON and showing(s)), None)
    if level is None or not level.name.startswith("Cấp độ"):
        fail("the level is %r" % (level and level.name))
    level.queryValue().currentValue = 12
    wait_for("the level is 12", lambda: level.queryValue().currentValue == 12)
    press(app, "Lưu nhân vật", "Alt+U")
    hero = os.path.join(folder, "data", "nv.kimobaravu")
    wait_for("the hero file written", lambda: open(hero, "rb").read() == "Lê Thu Hà\ngai\n12\n".encode())

    step("the check says the folder is ready, as text a reader can read")
    wait_for("'Sẵn sàng cho học sinh.' shown",
             lambda: any(c.getRole() == pyatspi.ROLE_LABEL and c.name == "Sẵn sàng cho học sinh." and showing(c)
                         for c in walk(window)))
    if tool.poll() is not None:
        fail("the tool ended with status %s" % tool.returncode)
    print("every step was heard")
finally:
    stop(tool)
    shutil.rmtree(work, ignore_errors=True)
