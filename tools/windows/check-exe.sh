#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads a built Windows program and checks what Explorer and Windows take
# from it: the subsystem (no console window for the game and the tool's
# window), the DLLs it needs (only those of Windows itself) and the Windows
# it needs (windows-imports.sh), its icon and version information, and for
# the programs with a window their manifest.
#   check-exe.sh MINGW-PREFIX game|tool|console PROGRAM VERSION
# MINGW-PREFIX is e.g. /usr/bin/x86_64-w64-mingw32- (objdump and windres).
set -eu
prefix=$1
kind=$2
exe=$3
version=${4:?check-exe.sh needs the version the program must show}

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

[ -f "$exe" ] || { echo "FAIL: no program at $exe"; exit 1; }
headers=$("${prefix}objdump" -p "$exe")

subsystem=$(echo "$headers" | sed -n 's/^Subsystem[[:space:]]*[0-9a-f]*[[:space:]]*(\(.*\))$/\1/p')
case $kind in
    game | tool) expected="Windows GUI" ;;
    console) expected="Windows CUI" ;;
    *) echo "unknown kind $kind"; exit 2 ;;
esac
if [ "$subsystem" = "$expected" ]; then pass "subsystem $subsystem"; else fail "subsystem is '$subsystem', expected '$expected'"; fi

# Everything but Windows' own DLLs and the C runtime that comes with it
# must be linked in. (Qt 6.8 imports Direct3D 12, d3d12.dll, which every
# 64-bit Windows 10 has.)
foreign=$(echo "$headers" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr '[:upper:]' '[:lower:]' | sort -u \
    | grep -v -x -E '(kernel32|user32|gdi32|gdi32full|advapi32|shell32|ole32|oleaut32|comdlg32|comctl32|uxtheme|dwmapi|imm32|winmm|ws2_32|version|shlwapi|setupapi|userenv|netapi32|mpr|authz|d3d9|d3d11|d3d12|dxgi|dwrite|d2d1|uiautomationcore|shcore|wtsapi32|crypt32|bcrypt|ntdll|msvcrt|api-ms-win-[a-z0-9-]*)\.dll' || true)
if [ -z "$foreign" ]; then
    pass "needs only Windows' own DLLs"
else
    fail "needs DLLs that Windows does not have: $(tr '\n' ' ' <<<"$foreign")"
fi

if "$(dirname "$0")/windows-imports.sh" "$prefix" "$exe"; then
    pass "needs nothing newer than Windows 10 version 1703"
else
    fail "imports functions that Windows 10 version 1703 may lack"
fi

resources=$(mktemp)
trap 'rm -f "$resources"' EXIT
"${prefix}windres" -i "$exe" -O rc -o "$resources" 2>/dev/null || : >"$resources"

if [ "$kind" != console ]; then
    # windres cuts long strings into pieces; the manifest is joined again.
    manifest=$(awk '
        /^1 24 / { inside = 1; next }
        inside && /^END/ { exit }
        inside && /^ *"/ { line = $0; sub(/^ *"/, "", line); sub(/"$/, "", line); gsub(/""/, "\"", line); gsub(/\\n/, "\n", line); printf "%s", line }
    ' "$resources")
    if [ -n "$manifest" ]; then pass "manifest present"; else fail "no application manifest (resource type 24, name 1)"; fi
    if grep -q 'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"' <<<"$manifest"; then
        pass "manifest asks for the themed common controls 6.0"
    else
        fail "manifest does not ask for Microsoft.Windows.Common-Controls 6.0.0.0"
    fi
    if grep -q '<requestedExecutionLevel level="asInvoker"' <<<"$manifest"; then
        pass "manifest runs the program asInvoker"
    else
        fail "manifest does not request asInvoker"
    fi
    if [ "$kind" = game ]; then
        if grep -q '<dpiAware[^>]*>false</dpiAware>' <<<"$manifest"; then
            pass "manifest declares the game not DPI-aware"
        else
            fail "manifest does not say dpiAware false"
        fi
        if grep -q -i 'dpiAwareness' <<<"$manifest"; then
            fail "manifest has a dpiAwareness entry that overrides dpiAware"
        fi
    fi
fi

# The group icon lists "width height colours pad" as octal escapes; 0 is 256.
sizes=$(awk '
    /^"MAINICON" 14/ { inside = 1; next }
    inside && /^END/ { exit }
    inside && /Element no/ { split($0, part, "\""); split(part[2], bytes, "\\"); print bytes[2] }
' "$resources" | while read -r octal; do
    size=$((8#$octal))
    if [ "$size" -eq 0 ]; then size=256; fi
    echo "$size"
done | sort -n | tr '\n' ' ')
if [ "$sizes" = "16 32 48 64 128 256 " ]; then
    pass "MAINICON has the sizes $sizes"
else
    fail "MAINICON has the sizes '$sizes', expected 16 32 48 64 128 256"
fi

if grep -q 'VALUE "ProductName", L"H\\x1ecdc l\\x1eadp tr\\354nh"' "$resources"; then
    pass "version information names the product Học lập trình"
else
    fail "no ProductName Học lập trình"
fi
if grep -q 'VALUE "FileDescription", L"[^"]*\\x1ecdc l\\x1eadp tr\\354nh' "$resources"; then
    pass "version information has a Vietnamese description"
else
    fail "no Vietnamese FileDescription"
fi
major=${version%%.*}
minor=${version#*.}
minor=${minor%%.*}
if grep -q -F "VALUE \"ProductVersion\", \"$version\"" "$resources" \
    && grep -q "^ *FILEVERSION $major, $minor, 0, 0" "$resources"; then
    pass "version $version"
else
    fail "version is not $version"
fi

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
