#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A teacher's whole way through the class-folder tool, heard through the
accessibility bus alone: from an empty configuration, a new class folder in
a folder not made yet, a photo fitted into a picture, the hero, the shortcut
and the game tried in the class folder. At each step every control the
teacher uses has a name in the language asked for, and what the tool says
can be read as text.

    teacher.py TOOL ASSETS_DIR GAME SPOKENWORDS en|vi SCREENSHOT_DIR

A picture of the screen is kept of each step in SCREENSHOT_DIR. Needs a
display, a D-Bus session with the accessibility bus and its registry running
(screenreader.sh starts them)."""
import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
import zlib

import pyatspi

from atspikit import fail, find, listen, press, showing, step, stop, wait_for, walk

TOOL, ASSETS, GAME = (os.path.abspath(path) for path in sys.argv[1:4])
GAME_NAME = dict(line.split(" ", 1) for line in subprocess.run(
    [sys.argv[4]], env=dict(os.environ, QT_QPA_PLATFORM="offscreen"), stdin=subprocess.DEVNULL,
    capture_output=True, encoding="utf-8", check=True).stdout.splitlines())["index"]
LANG, SHOTS = sys.argv[5], os.path.abspath(sys.argv[6])
SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
CLASS = "Lớp 6A"
SHORTCUT = "Học lập trình — " + CLASS

# What the teacher hears, in English and in Vietnamese: a control's name, or
# how a text begins; with the key that presses a button.
PHRASES = {
    "no recent": ("No class folder has been opened here yet.",
                  "Máy này chưa mở thư mục lớp nào."),
    "make folder": (("Make a new class folder…", "Alt+M"),
                    ("Tạo thư mục lớp mới…", "Alt+M")),
    "new dialog": ("New class folder",
                   "Thư mục lớp mới"),
    "class name": ("Class name",
                   "Tên lớp"),
    "parent": ("In the folder",
               "Đặt trong"),
    "choose parent": ("Choose the folder that holds the class folders",
                      "Chọn thư mục chứa các thư mục lớp"),
    "make": (("Make the folder", "Alt+M"),
             ("Tạo thư mục", "Alt+M")),
    "window": ("Học lập trình — Class folder: " + CLASS,
               "Học lập trình — Thư mục lớp: " + CLASS),
    "tabs": (["Pictures", "Hero", "Check"],
             ["Ảnh", "Nhân vật", "Kiểm tra"]),
    "pictures": ("Pictures of the class folder",
                 "Ảnh của thư mục lớp"),
    "replace": (("Replace the picture…", "Alt+R"),
                ("Thay ảnh…", "Alt+H")),
    "file dialog": ("Choose a picture for %s",
                    "Chọn ảnh cho %s"),
    "file name": ("File name",
                  "Tên tệp"),
    "open": (("Open", "Alt+O"),
             ("Mở", "Alt+M")),
    "fit dialog": ("Replace %s",
                   "Thay %s"),
    "fit about": ("%s is %d × %d pixels.",
                  "Ảnh %s có kích thước %d × %d điểm ảnh."),
    "fill": ("Fill the frame, centred; what lies outside is cut off",
             "Lấp đầy khung, căn giữa; phần thừa ra ngoài bị cắt bỏ"),
    "save picture": (("Save the picture", "Alt+S"),
                     ("Lưu ảnh", "Alt+U")),
    "ready": ("Ready for pupils.",
              "Sẵn sàng cho học sinh."),
    "hero name": ("Hero's name",
                  "Tên nhân vật"),
    "girl": ("Girl (gai)",
             "Nữ (gai)"),
    "level": ("Level",
              "Cấp độ"),
    "save hero": (("Save the hero", "Alt+V"),
                  ("Lưu nhân vật", "Alt+U")),
    "shortcuts": (("Make the shortcuts", "Alt+S"),
                  ("Tạo lối tắt", "Alt+L")),
    "only this account": ('Only this account sees "%s"' % SHORTCUT,
                          'Chỉ tài khoản này thấy "%s"' % SHORTCUT),
    "ok": (("OK", ""),
           ("Đồng ý", "")),
    "try": (("Try the game", "Alt+T"),
            ("Chơi thử", "Alt+C")),
}
WORDS = {key: phrase[LANG == "vi"] for key, phrase in PHRASES.items()}

# The roles of what a teacher acts on; each must say what it is.
CONTROLS = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_SPIN_BUTTON,
            pyatspi.ROLE_TEXT, pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_TABLE, pyatspi.ROLE_COMBO_BOX,
            pyatspi.ROLE_LIST, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TOGGLE_BUTTON}


def english_texts():
    """The English texts that the tool and Qt show translated in Vietnamese,
    without their '&': heard in a Vietnamese window, one was left out."""
    texts = set()
    for catalogue in ("tools/classfolder/classfolder_vi.ts", "resources/qt_vi.ts"):
        for message in ElementTree.parse(os.path.join(SOURCE, catalogue)).getroot().iter("message"):
            source, translation = message.findtext("source"), message.findtext("translation")
            if source and translation and "%" not in source and source != translation:
                texts.add(source.replace("&", "").rstrip(":"))
    return texts


ENGLISH = english_texts() if LANG == "vi" else set()
named_controls = 0


def hear(root, where):
    """Every shown control under root has a name; in Vietnamese no name,
    description or text is one of the English texts."""
    global named_controls
    shown = [c for c in walk(root) if showing(c)]
    controls = [c for c in shown if c.getRole() in CONTROLS]
    unnamed = [c.getRoleName() for c in controls if not c.name.strip()]
    if unnamed:
        fail("%s: controls without a name: %s" % (where, unnamed))
    if not controls:
        fail("%s: no control shown" % where)
    english = sorted({"%s %r" % (c.getRoleName(), said) for c in shown
                      for said in (c.name, c.description) if said.rstrip(":") in ENGLISH})
    if english:
        fail("%s: English in the Vietnamese window: %s" % (where, english))
    named_controls += len(controls)
    print("   %d controls shown, each named%s" % (len(controls), ", none in English" if ENGLISH else ""))


def shot(name):
    path = os.path.join(SHOTS, "%s-%s.png" % (LANG, name))
    subprocess.run(["import", "-window", "root", path], check=True)


def shown_named(root, role, start):
    return next((c for c in walk(root) if c.getRole() == role and c.name.startswith(start) and showing(c)), None)


def read_as_text(root, start):
    """The whole text of the shown label that begins so: its name, which a
    screen reader speaks, and the same through the text interface where Qt
    gives the label one (Qt 6.4 gives none)."""
    label = wait_for("a label read as %r…" % start, lambda: shown_named(root, pyatspi.ROLE_LABEL, start))
    try:
        text = label.queryText().getText(0, -1)
    except NotImplementedError:
        text = None
    print("   read: %r%s" % (label.name, "" if text is None else ", also as text"))
    if text is not None and text != label.name:
        fail("the label %r reads as %r" % (label.name, text))
    return label.name


# A message box is an alert.
DIALOGS = {pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT}


def dialog(app, title):
    return wait_for("the dialog %r" % title, lambda: next(
        (d for d in app if d is not None and d.getRole() in DIALOGS and d.name == title and showing(d)), None))


def no_dialog(app):
    return not any(d is not None and d.getRole() in DIALOGS for d in app)


def type_into(root, start, text):
    box = wait_for("the text box %r" % start, lambda: shown_named(root, pyatspi.ROLE_TEXT, start))
    box.queryEditableText().setTextContents(text)
    wait_for("%r holds %r" % (box.name, text), lambda: box.queryText().getText(0, -1) == text)
    return box


def write_photo(path, width, height):
    """A PNG photo, red on its left edge and blue on its right."""
    rows = b"".join(b"\0" + bytes(channel for x in range(width) for channel in
                                  (255 * (width - 1 - x) // (width - 1), 80 + y * 100 // height, 255 * x // (width - 1)))
                    for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    with open(path, "wb") as png:
        png.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                  + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def bitmap(path):
    """Width, height and the pixel reader of an uncompressed BMP file."""
    data = open(path, "rb").read()
    offset, = struct.unpack_from("<I", data, 10)
    width, height, _, bits, compression = struct.unpack_from("<iiHHI", data, 18)
    if data[:2] != b"BM" or bits not in (24, 32) or compression not in (0, 3):
        fail("%s is not a bitmap this test reads: %d bits, compression %d" % (path, bits, compression))
    stride = (width * bits // 8 + 3) & ~3

    def pixel(x, y):
        row = height - 1 - y if height > 0 else y
        blue, green, red = data[offset + row * stride + x * bits // 8:][:3]
        return red, green, blue
    return width, abs(height), pixel


def running(process):
    try:
        with open("/proc/%d/stat" % process) as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
    except FileNotFoundError:
        return False


if not shutil.which("import"):
    fail("missing ImageMagick's import, which takes the pictures of the screen")
os.makedirs(SHOTS, exist_ok=True)
for old in os.listdir(SHOTS):
    if old.startswith(LANG + "-"):
        os.remove(os.path.join(SHOTS, old))
print("pictures of the screen in", SHOTS)
work = tempfile.mkdtemp()
game = os.path.join(work, "game")
for folder in ("img", "data"):
    shutil.copytree(os.path.join(ASSETS, folder), os.path.join(game, folder))
os.symlink(GAME, os.path.join(game, "hoclaptrinh"))
photo = os.path.join(work, "ảnh chụp.png")
write_photo(photo, 1280, 960)
parent = os.path.join(work, "Trường", "Lớp học")
environment = dict(os.environ, XDG_CONFIG_HOME=os.path.join(work, "config"), XDG_DATA_HOME=os.path.join(work, "data"))

# The shortcut for every account goes into /usr/local/share/applications,
# through pkexec's prompt. Root needs none: in a mount namespace of its own
# the tool finds that folder read-only, as any other account does, and
# falls back on this account's menu. Another account with pkexec would
# bring the desktop's real prompt up.
command = [TOOL, "--lang", LANG, "--game", game]
system_menu = None
if os.geteuid() == 0:
    if subprocess.run(["unshare", "--mount", "true"], capture_output=True).returncode == 0:
        command = ["unshare", "--mount", "--propagation", "private", "sh", "-c",
                   'mount -t tmpfs -o ro tmpfs /usr/local/share && exec "$@"', "sh"] + command
    else:
        system_menu = "root may write the system's menu, and no mount namespace of its own hides it"
elif os.path.exists("/usr/bin/pkexec"):
    system_menu = "/usr/bin/pkexec would ask the desktop's own prompt"

listen()
tool = subprocess.Popen(command, stdin=subprocess.DEVNULL, env=environment)
game_process = None
try:
    step("the tool starts with an empty configuration, on its start page")
    desktop = pyatspi.Registry.getDesktop(0)
    app = wait_for("an application named 'hoclaptrinh-lop'",
                   lambda: next((a for a in desktop if a is not None and a.name == "hoclaptrinh-lop"), None))
    window = wait_for("the window", lambda: next((f for f in app if f is not None and f.getRole() == pyatspi.ROLE_FRAME
                                                  and showing(f)), None))
    read_as_text(window, WORDS["no recent"])
    hear(window, "start page")
    shot("1-start")

    step("a new class folder %r, in a folder that does not exist yet" % CLASS)
    press(app, *WORDS["make folder"])
    new = dialog(app, WORDS["new dialog"])
    type_into(new, WORDS["class name"], CLASS)
    type_into(new, WORDS["parent"], parent)
    if shown_named(new, pyatspi.ROLE_PUSH_BUTTON, WORDS["choose parent"]) is None:
        fail("no button %r" % WORDS["choose parent"])
    hear(new, "new class folder")
    shot("2-new-folder")
    press(app, *WORDS["make"])
    folder = os.path.join(parent, CLASS)
    wait_for("the window named after the class", lambda: window.name == WORDS["window"])
    if not os.path.isdir(os.path.join(folder, "img")):
        fail("no class folder at %s" % folder)

    step("the tabs and the pictures")
    tabs = wait_for("the tabs", lambda: next((t for t in walk(window) if t.getRole() == pyatspi.ROLE_PAGE_TAB_LIST), None))
    pages = [tab for tab in (tabs.getChildAtIndex(i) for i in range(tabs.childCount)) if tab.getRole() == pyatspi.ROLE_PAGE_TAB]
    if [page.name for page in pages] != WORDS["tabs"]:
        fail("the tabs are %s" % [page.name for page in pages])
    table = wait_for("the table %r" % WORDS["pictures"], lambda: shown_named(window, pyatspi.ROLE_TABLE, WORDS["pictures"]))
    cells = table.queryTable()
    if not cells.isRowSelected(0):
        fail("the first picture is not chosen")
    slot = cells.getAccessibleAt(0, 1).name
    width, height = (int(n) for n in cells.getAccessibleAt(0, 2).name.split(" × "))
    print("   the first picture: %s, %d × %d" % (slot, width, height))
    read_as_text(window, WORDS["ready"])
    hear(window, "class folder")
    shot("3-class-folder")

    step("a photo chosen through the file dialog's text box")
    press(app, *WORDS["replace"])
    files = dialog(app, WORDS["file dialog"] % slot)
    type_into(files, WORDS["file name"], photo)
    hear(files, "file dialog")
    shot("4-file-dialog")
    press(app, *WORDS["open"])

    step("fitted: the frame filled, and saved")
    fit = dialog(app, WORDS["fit dialog"] % slot)
    read_as_text(fit, WORDS["fit about"] % (photo, 1280, 960))
    fill = shown_named(fit, pyatspi.ROLE_RADIO_BUTTON, WORDS["fill"])
    if fill is None or not fill.getState().contains(pyatspi.STATE_CHECKED):
        fail("%r is not there, checked" % WORDS["fill"])
    hear(fit, "fit dialog")
    shot("5-fit")
    written = os.path.join(folder, *slot.split("\\"))
    before = os.stat(written).st_mtime_ns
    press(app, *WORDS["save picture"])
    wait_for("%s written" % written, lambda: os.stat(written).st_mtime_ns != before)
    wait_for("the fit dialog closed", lambda: no_dialog(app))
    size_width, size_height, pixel = bitmap(written)
    if (size_width, size_height) != (width, height):
        fail("%s is %d × %d, not %d × %d" % (written, size_width, size_height, width, height))
    left, right = pixel(0, height // 2), pixel(width - 1, height // 2)
    if not (left[0] > 200 > left[2] and right[2] > 200 > right[0]):
        fail("%s is not the photo: %s on the left, %s on the right" % (written, left, right))
    print("   %s: %d × %d, red on the left %s, blue on the right %s" % (slot, width, height, left, right))
    read_as_text(window, WORDS["ready"])

    step("the hero")
    pages[1].queryAction().doAction(0)
    type_into(window, WORDS["hero name"], "Lê Thu Hà")
    girl = wait_for("the radio button %r" % WORDS["girl"], lambda: find(window, pyatspi.ROLE_RADIO_BUTTON, WORDS["girl"]))
    girl.queryAction().doAction(0)
    wait_for("%r checked" % WORDS["girl"], lambda: girl.getState().contains(pyatspi.STATE_CHECKED))
    level = shown_named(window, pyatspi.ROLE_SPIN_BUTTON, WORDS["level"])
    if level is None:
        fail("no spin button %r" % WORDS["level"])
    level.queryValue().currentValue = 12
    wait_for("the level is 12", lambda: level.queryValue().currentValue == 12)
    hear(window, "hero")
    press(app, *WORDS["save hero"])
    hero = os.path.join(folder, "data", "nv.kimobaravu")
    wait_for("the hero file written", lambda: open(hero, "rb").read() == "Lê Thu Hà\ngai\n12\n".encode())
    read_as_text(window, WORDS["ready"])
    shot("6-hero")

    step("the shortcut for every account")
    if system_menu:
        print("   not tried:", system_menu)
    else:
        press(app, *WORDS["shortcuts"])
        message = dialog(app, SHORTCUT)
        said = read_as_text(message, WORDS["only this account"])
        entries = os.path.join(environment["XDG_DATA_HOME"], "applications")
        made = [os.path.join(entries, name) for name in os.listdir(entries)] if os.path.isdir(entries) else []
        if len(made) != 1 or made[0] not in said:
            fail("the message %r, the entries made %s" % (said, made))
        if "Path=%s\n" % folder not in open(made[0], encoding="utf-8").read():
            fail("%s does not start the game in %s" % (made[0], folder))
        hear(message, "shortcut message")
        shot("7-shortcut")
        press(app, *WORDS["ok"])
        wait_for("the message closed", lambda: no_dialog(app))

    step("the game tried in the class folder")
    hear(window, "class folder")
    press(app, *WORDS["try"])
    tried = wait_for("the game on the bus", lambda: next((a for a in desktop if a is not None and a.name == GAME_NAME), None),
                     seconds=20)
    wait_for("the game's window %r" % GAME_NAME, lambda: find(tried, pyatspi.ROLE_FRAME, GAME_NAME), seconds=20)
    game_process = tried.get_process_id()
    where = os.readlink("/proc/%d/cwd" % game_process)
    if where != folder:
        fail("the game started in %s, not %s" % (where, folder))
    print("   the game runs in %s" % where)
    shot("8-game")

    step("the game closed with Alt+F4, as its window has the focus")
    alt = 1 << int(pyatspi.MODIFIER_ALT)
    pyatspi.Registry.generateKeyboardEvent(alt, None, pyatspi.KEY_LOCKMODIFIERS)
    pyatspi.Registry.generateKeyboardEvent(0xFFC1, None, pyatspi.KEY_SYM)
    pyatspi.Registry.generateKeyboardEvent(alt, None, pyatspi.KEY_UNLOCKMODIFIERS)
    wait_for("the game ended", lambda: not running(game_process))
    game_process = None

    if tool.poll() is not None:
        fail("the tool ended with status %s" % tool.returncode)
    print("every step was heard: %d controls named in all" % named_controls)
finally:
    if game_process and running(game_process):
        os.kill(game_process, signal.SIGTERM)
    stop(tool)
    shutil.rmtree(work, ignore_errors=True)
