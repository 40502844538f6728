#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the notice of the third-party parts of Qt that the static Qt for
# Windows may carry: every qt_attribution.json of Debian's qtbase source
# (the name, version, copyright and the whole licence text of each part),
# but for the folders of Qt modules and platforms that build-qt.sh leaves
# out or that are not Windows. Fails on a part whose licence text is missing.
#   qt-notice.py QTBASE-SOURCE
import json
import pathlib
import sys

source = pathlib.Path(sys.argv[1])
left_out = {
    # Modules build-qt.sh turns off, and what only they use.
    "src/dbus", "src/network", "src/testlib", "src/gui/opengl", "src/gui/vulkan",
    "src/3rdparty/libpsl", "src/3rdparty/VulkanMemoryAllocator", "src/3rdparty/md4c",
    # Other platforms.
    "src/plugins/platforms/cocoa", "src/3rdparty/android", "src/3rdparty/gradle",
    "src/3rdparty/wasm", "src/3rdparty/xcb", "src/3rdparty/forkfd",
}


def as_list(value):
    if value is None:
        return []
    return value if isinstance(value, list) else [value]


def licence_texts(folder, part):
    files = as_list(part.get("LicenseFile")) + as_list(part.get("LicenseFiles"))
    paths = [folder / name for name in files]
    if not paths:
        # No file of its own: the texts Qt keeps for the licences it names.
        ids = part.get("LicenseId", "").replace("(", " ").replace(")", " ").split()
        paths = [source / "LICENSES" / f"{i}.txt" for i in ids if i not in ("AND", "OR", "WITH")]
    if not paths and "public domain" in part.get("License", "").lower():
        return []  # its copyright statement above says so
    missing = [str(p.relative_to(source)) for p in paths if not p.is_file()]
    if not paths or missing:
        sys.exit(f"qt-notice.py: no licence text for {part.get('Id')} in {folder.relative_to(source)}: {missing}")
    return [(p, p.read_text(encoding="utf-8", errors="replace")) for p in paths]


parts = []
for attribution in sorted((source / "src").rglob("qt_attribution.json")):
    folder = attribution.parent
    relative = folder.relative_to(source).as_posix()
    if any(relative == out or relative.startswith(out + "/") for out in left_out):
        continue
    entries = json.loads(attribution.read_text(encoding="utf-8"), strict=False)
    for part in as_list(entries):
        parts.append((part["Id"], relative, folder, part))
if not parts:
    sys.exit(f"qt-notice.py: no qt_attribution.json under {source}/src")

print("Third-party parts of Qt (qtbase) / Các phần của bên thứ ba trong Qt (qtbase)")
print()
print(f"{len(parts)} parts, from the qt_attribution.json files of Debian's qtbase source.")
for part_id, relative, folder, part in sorted(parts, key=lambda p: (p[0], p[1])):
    print()
    print("=" * 72)
    print(f"{part.get('Name', part_id)}")
    print(f"Id: {part_id}")
    print(f"Source: qtbase/{relative}" + (f" ({', '.join(as_list(part['Files']))})" if part.get("Files") else ""))
    for key, label in (("Version", "Version"), ("QtUsage", "Used"), ("License", "Licence"), ("LicenseId", "SPDX")):
        if part.get(key):
            print(f"{label}: {' '.join(str(part[key]).split())}")
    copyright_text = part.get("Copyright")
    if part.get("CopyrightFile"):
        copyright_text = (folder / part["CopyrightFile"]).read_text(encoding="utf-8", errors="replace")
    if copyright_text:
        print("Copyright:")
        for line in "\n".join(as_list(copyright_text)).strip().splitlines():
            print(f"    {line.strip()}")
    for path, text in licence_texts(folder, part):
        print()
        print(f"--- {path.relative_to(source).as_posix()}")
        print(text.rstrip())
