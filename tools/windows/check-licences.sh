#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Lists what the Windows programs are really made of, from the maps the
# linker wrote beside them, and fails when a part has no licence text in
# the licences folder of the built zip:
#   check-licences.sh ZIP QT-PREFIX PROGRAM.exe.map...
# Each object the linker took is given to a part: the game's own objects;
# Qt's libraries and plugins (and, by the name of the source file each
# object was compiled from, the third-party code in them, found in the
# qt_attribution.json files of Debian's Qt source); libgcc and libstdc++;
# the MinGW-w64 run-time and winpthreads. An object of any other library
# fails the check until its part and licence are added here and to
# make-licences.sh. Third-party code that Qt's own files #include (the
# hashes of QCryptographicHash, the locale data) shows in no object's
# name: the notice keeps every part of the Qt modules, so they are there.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
zip=$1
qt_prefix=$(realpath "$2")
shift 2
[ $# -gt 0 ] || { echo "check-licences.sh needs at least one linker map"; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dsc=$("$here/qt-source.sh")
dpkg-source -x "$dsc" "$work/qtbase" >"$work/log" 2>&1 || { cat "$work/log"; exit 1; }

# The base name of every source file that a qt_attribution.json covers,
# with the part's Id: "adler32.c zlib".
python3 - "$work/qtbase" >"$work/attributed" <<'PYTHON'
import json, pathlib, sys
source = pathlib.Path(sys.argv[1])
for attribution in sorted((source / "src").rglob("qt_attribution.json")):
    folder = attribution.parent
    entries = json.loads(attribution.read_text(encoding="utf-8"), strict=False)
    for part in entries if isinstance(entries, list) else [entries]:
        scope = folder / part["Path"] if part.get("Path") else folder
        listed = [scope / name for name in str(part.get("Files", "")).replace(",", " ").split()]
        files = [f for f in listed if f.is_file()] or ([scope] if scope.is_file() else list(scope.rglob("*")))
        for file in files:
            if file.is_file() and file.suffix in (".c", ".cc", ".cpp"):
                print(file.name, part["Id"])
PYTHON

# "ARCHIVE MEMBER" for each object taken from a library, "OBJECT -" for
# each object file given to the linker itself.
for map in "$@"; do
    [ -s "$map" ] || { echo "FAIL: no linker map $map"; exit 1; }
    awk '
        /^Archive member included/ { members = 1; next }
        /^(Discarded input sections|Memory Configuration|Allocating common symbols)/ { members = 0 }
        members && match($0, /^[^ ]+\.a\([^)]+\)/) {
            entry = substr($0, 1, RLENGTH); open = index(entry, "(")
            print substr(entry, 1, open - 1), substr(entry, open + 1, length(entry) - open - 1)
        }
        /^LOAD / && $2 !~ /\.a$/ { print $2, "-" }
    ' "$map"
done | sort -u >"$work/linked"

unzip -Z1 "$zip" >"$work/names"
text_of() { unzip -p "$zip" "licences/$1" | tr -d '\r'; }

# Each input as the linker found it, and the same path made plain.
cut -d' ' -f1 "$work/linked" | sort -u | while read -r input; do
    case $input in
        /*) echo "$input $(realpath -m "$input")" ;;
        *) echo "$input $input" ;;
    esac
done >"$work/paths"

# The parts, one a line, and a FAIL line for an object of no known part.
awk -v qt="$qt_prefix/" '
    FILENAME == ARGV[1] { ids[$1] = ids[$1] " " $2; next }
    FILENAME == ARGV[2] { plain[$1] = $2; next }
    {
        path = plain[$1]; member = $2
        if (index(path, qt) == 1) {
            print "Qt"
            name = member; sub(/\.obj$/, "", name)
            if (member != "-" && name in ids) {
                n = split(ids[name], found, " ")
                for (i = 1; i <= n; i++) print "Qt part " found[i]
            } else if (path ~ /\/libQt6Bundled[^\/]*\.a$/) {
                # The bundled libraries of Qt hold nothing but third-party code.
                print "FAIL: " member " of " path " comes from no part that the source of Qt attributes"
            }
        } else if (path ~ /^\/usr\/lib\/gcc\/x86_64-w64-mingw32\//) print "GCC"
        else if (path ~ /^\/usr\/x86_64-w64-mingw32\/lib\/lib(win)?pthread\.a$/) print "winpthreads"
        else if (path ~ /^\/usr\/x86_64-w64-mingw32\/lib\//) print "MinGW-w64"
        else if (path ~ /^\//) print "FAIL: " path (member == "-" ? "" : "(" member ")") " belongs to no part with a known licence"
        else print "game"
    }
' "$work/attributed" "$work/paths" "$work/linked" | sort -u >"$work/parts"
failures=$(grep -c '^FAIL' "$work/parts" || true)
grep '^FAIL' "$work/parts" || true

# Each part, the file with its licence, and words that file must hold.
has() {
    local part=$1 file=$2 words=$3
    if ! grep -q -x -F "licences/$file" "$work/names"; then
        echo "FAIL: $part is in the programs, but the zip has no licences/$file"
        failures=$((failures + 1))
    elif ! text_of "$file" | grep -F -e "$words" >/dev/null; then
        echo "FAIL: licences/$file, for $part, does not hold \"$words\""
        failures=$((failures + 1))
    else
        echo "ok: $part: licences/$file"
    fi
}
checked=0
while read -r part; do
    checked=$((checked + 1))
    case $part in
        game) has "the game" hoclaptrinh-GPL-3.0.txt "GNU GENERAL PUBLIC LICENSE" ;;
        Qt)
            has Qt Qt-LGPL-3.0.txt "GNU LESSER GENERAL PUBLIC LICENSE"
            has Qt Qt-GPL-3.0.txt "GNU GENERAL PUBLIC LICENSE"
            ;;
        "Qt part "*) has "$part" Qt-third-party.txt "Id: ${part#Qt part }" ;;
        GCC) has "libgcc and libstdc++" GCC-runtime.txt "GCC RUNTIME LIBRARY EXCEPTION" ;;
        winpthreads) has winpthreads MinGW-w64.txt "mingw-w64-libraries/winpthreads" ;;
        MinGW-w64) has "the MinGW-w64 run-time" MinGW-w64.txt "mingw-w64-crt" ;;
    esac
done < <(grep -v '^FAIL' "$work/parts")
has "the licences folder" README.txt "windows-source.tar.xz"
echo "$(wc -l <"$work/linked") objects in $# programs, $checked parts"
[ "$checked" -gt 0 ] || { echo "FAIL: found no part at all in the maps"; exit 1; }
[ "$failures" -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
