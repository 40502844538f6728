#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays the real game through the accessibility bus alone, as a screen
reader does, and checks at each step what a screen reader is told: where
the focus goes, which texts appear, which names change.

    screenreader.py GAME ASSETS_DIR SPOKENWORDS

The words expected (names of windows and controls, what menu entries add)
are those the window descriptions give, printed by SPOKENWORDS. Needs a
display, a D-Bus session with the accessibility bus and its
registry running (screenreader.sh starts them)."""
import os
import subprocess
import sys

import pyatspi

from atspikit import fail, find, focused, listen, press, showing, step, stop, text_inserted, wait_for, walk

GAME, ASSETS = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
# "index.batdau" -> "Chiến Thôi!"
WORDS = dict(line.split(" ", 1) for line in subprocess.run(
    [sys.argv[3]], env=dict(os.environ, QT_QPA_PLATFORM="offscreen"), stdin=subprocess.DEVNULL,
    capture_output=True, encoding="utf-8", check=True).stdout.splitlines())
NAME, START, HERO, QUIT = WORDS["index"], WORDS["index.batdau"], WORDS["index.nhanvat"], WORDS["index.thoat"]
INTRODUCTION, LESSON = WORDS["index.gioithieu"], WORDS["index.bai2"]
PLAY, NAME_BOX, GO = WORDS["bai2.choigame"], WORDS["bai2.nhapten"], WORDS["bai2.choi"]


# Space and Enter press any focused button of the game: it has no mnemonic,
# no shortcut.
listen()

game = subprocess.Popen([GAME], cwd=ASSETS, stdin=subprocess.DEVNULL)
try:
    step("the game appears on the bus by its name, its window a frame")
    desktop = pyatspi.Registry.getDesktop(0)
    app = wait_for("an application named %r" % NAME,
                   lambda: next((a for a in desktop if a is not None and a.name == NAME), None))
    window = wait_for("the main window", lambda: find(app, pyatspi.ROLE_FRAME, NAME))
    if app.getRole() != pyatspi.ROLE_APPLICATION:
        fail("the application's role is %s" % app.getRoleName())

    step("title screen: the start button has the focus")
    wait_for("focus on %r" % START, focused(pyatspi.ROLE_PUSH_BUTTON, START))

    step("start: the focus goes to the hero")
    press(app, START)
    wait_for("focus on %r" % HERO, focused(pyatspi.ROLE_PUSH_BUTTON, HERO))

    step("the hero: the menu, focus on its first entry, the entries described")
    press(app, HERO)
    wait_for("focus on %r" % QUIT, focused(pyatspi.ROLE_PUSH_BUTTON, QUIT))
    with open(ASSETS + "/data/nv.kimobaravu", encoding="utf-8") as profile:
        hero = profile.readline().strip()
    wait_for("the hero's name appears", text_inserted("Tên Anh Hùng : " + hero))
    for name, description in ((INTRODUCTION, WORDS["index.gioithieu.description"]),
                              (LESSON, WORDS["index.bai2.description"])):
        entry = find(window, pyatspi.ROLE_PUSH_BUTTON, name)
        if entry is None or entry.description != description:
            fail("menu entry %r: %r" % (name, entry and entry.description))

    step("the introduction opens as a frame of its own")
    press(app, INTRODUCTION)
    wait_for("focus on the introduction window", focused(pyatspi.ROLE_FRAME, WORDS["bai1"]))

    step("the lesson: focus on its play button")
    press(app, LESSON)
    wait_for("focus on %r" % PLAY, focused(pyatspi.ROLE_PUSH_BUTTON, PLAY))
    lesson = find(app, pyatspi.ROLE_FRAME, WORDS["bai2"])
    if lesson is None:
        fail("no lesson frame")

    step("play: the phone, focus on its go button")
    press(app, PLAY)
    wait_for("focus on the phone's go button", focused(pyatspi.ROLE_PUSH_BUTTON, GO))

    step("the name set through EditableText")
    box = wait_for("the name box", lambda: next((b for b in walk(lesson) if b.getRole() == pyatspi.ROLE_TEXT
                                                 and b.name == NAME_BOX and showing(b)), None))
    box.queryEditableText().setTextContents("Lan")
    wait_for("the name box holds 'Lan'", lambda: box.queryText().getText(0, -1) == "Lan")

    step("go: the result is inserted as text, and the focus is on it")
    press(app, GO)
    wait_for("the name in the result", text_inserted("Tên bạn : Lan"))
    wait_for("the score in the result", text_inserted("0"))
    wait_for("focus on the result", focused(pyatspi.ROLE_LABEL, "Tên bạn : Lan"))
    result = find(lesson, pyatspi.ROLE_LABEL, "Tên bạn : Lan")
    text = result.queryText()
    if text.getText(0, -1) != "Tên bạn : Lan" or text.characterCount != len("Tên bạn : Lan"):
        fail("the result reads %r" % text.getText(0, -1))
    score = next((b for b in walk(lesson) if b.getRole() == pyatspi.ROLE_LABEL and b.name == "0" and showing(b)), None)
    if score is None or score.queryText().getText(0, -1) != "0":
        fail("no score to read")
    if game.poll() is not None:
        fail("the game ended with status %s" % game.returncode)
    print("every step was heard")
finally:
    stop(game)
