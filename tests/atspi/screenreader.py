#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays the real game through the accessibility bus alone, as a screen
reader does, and checks at each step what a screen reader is told: where
the focus goes, which texts appear, which names change.

    screenreader.py GAME ASSETS_DIR

Needs a display, a D-Bus session with the accessibility bus and its
registry running (screenreader.sh starts them)."""
import os
import subprocess
import sys

import pyatspi

from atspikit import fail, find, focused, listen, press, showing, step, stop, text_inserted, wait_for, walk

GAME, ASSETS = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])


# Space and Enter press any focused button of the game: it has no mnemonic,
# no shortcut.
listen()

game = subprocess.Popen([GAME], cwd=ASSETS, stdin=subprocess.DEVNULL)
try:
    step("the game appears on the bus by its name, its window a frame")
    desktop = pyatspi.Registry.getDesktop(0)
    app = wait_for("an application named 'Học lập trình'",
                   lambda: next((a for a in desktop if a is not None and a.name == "Học lập trình"), None))
    window = wait_for("the main window", lambda: find(app, pyatspi.ROLE_FRAME, "Học lập trình"))
    if app.getRole() != pyatspi.ROLE_APPLICATION:
        fail("the application's role is %s" % app.getRoleName())

    step("title screen: the start button has the focus")
    wait_for("focus on 'Chiến Thôi!'", focused(pyatspi.ROLE_PUSH_BUTTON, "Chiến Thôi!"))

    step("start: the focus goes to the hero")
    press(app, "Chiến Thôi!")
    wait_for("focus on 'Nhân vật'", focused(pyatspi.ROLE_PUSH_BUTTON, "Nhân vật"))

    step("the hero: the menu, focus on its first entry, the entries described")
    press(app, "Nhân vật")
    wait_for("focus on 'Thoát Game'", focused(pyatspi.ROLE_PUSH_BUTTON, "Thoát Game"))
    with open(ASSETS + "/data/nv.kimobaravu", encoding="utf-8") as profile:
        hero = profile.readline().strip()
    wait_for("the hero's name appears", text_inserted("Tên Anh Hùng : " + hero))
    for name, description in (("Giới thiệu Pascal", "Giới Thiệu Cơ bản về lâp trình và ngôn ngữ pascal"),
                              ("Bài 1", "Bài học đầu tiên : cấu trúc chương trình PASCAL")):
        entry = find(window, pyatspi.ROLE_PUSH_BUTTON, name)
        if entry is None or entry.description != description:
            fail("menu entry %r: %r" % (name, entry and entry.description))

    step("the introduction opens as a frame of its own")
    press(app, "Giới thiệu Pascal")
    wait_for("focus on the introduction window",
             focused(pyatspi.ROLE_FRAME, "Giới thiệu về ngôn ngữ lập trình"))

    step("the lesson: focus on its play button")
    press(app, "Bài 1")
    wait_for("focus on 'Chơi game'", focused(pyatspi.ROLE_PUSH_BUTTON, "Chơi game"))
    lesson = find(app, pyatspi.ROLE_FRAME, "Bài 1")
    if lesson is None:
        fail("no lesson frame")

    step("play: the phone, focus on its go button")
    press(app, "Chơi game")
    wait_for("focus on the phone's go button", focused(pyatspi.ROLE_PUSH_BUTTON, "Chiến Thôi!"))

    step("the name set through EditableText")
    box = wait_for("the name box", lambda: next((b for b in walk(lesson) if b.getRole() == pyatspi.ROLE_TEXT
                                                 and b.name == "Nhập tên" and showing(b)), None))
    box.queryEditableText().setTextContents("Lan")
    wait_for("the name box holds 'Lan'", lambda: box.queryText().getText(0, -1) == "Lan")

    step("go: the result is inserted as text, and the focus is on it")
    press(app, "Chiến Thôi!")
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
