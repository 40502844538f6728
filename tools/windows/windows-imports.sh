#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that a Windows program needs nothing newer than the Windows that
# the game says it needs: 64-bit Windows 10, version 1703. Every function
# it imports from Windows is looked up in the Windows headers of MinGW as
# they stand for Windows 8.1; one they declare only for Windows 10, or not
# at all, must be in windows10-1703.txt, the list of such functions that
# Microsoft documents as present in version 1703 or earlier. A function
# newer than that, or one nobody has looked up yet, fails the check.
#   windows-imports.sh MINGW-PREFIX PROGRAM.exe...
# MINGW-PREFIX is e.g. /usr/bin/x86_64-w64-mingw32- (objdump and g++).
set -euo pipefail
prefix=$1
shift
here=$(cd "$(dirname "$0")" && pwd)
known=$here/windows10-1703.txt
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# "dll function" for every function imported by name, C run-time aside:
# its functions are those of every Windows. A row is "address hint name";
# binutils 2.43 and later put an ordinal column, "<none>" for an import by
# name, before the hint.
for exe in "$@"; do
    "${prefix}objdump" -p "$exe" | awk '
        /^[ \t]*DLL Name: / { dll = tolower($3); next }
        /^[ \t]*vma:/ { next }
        /^$/ { dll = "" }
        dll != "" && $1 ~ /^[0-9a-f]+$/ {
            name = ($2 == "<none>") ? $4 : $3
            if (name != "" && name != "<none>") print dll, name
        }
    '
done | { grep -v -E '^(msvcrt|ucrtbase|api-ms-win-crt-[a-z0-9-]*)\.dll ' || true; } | LC_ALL=C sort -u >"$work/imports"
[ -s "$work/imports" ] || { echo "FAIL: no imports read from $*"; exit 1; }

# The headers of every Windows DLL that the programs may import from.
headers="windows.h shlobj.h shellapi.h shlwapi.h shellscalingapi.h dwmapi.h uxtheme.h commctrl.h commdlg.h imm.h
    mmsystem.h winsock2.h ws2tcpip.h wincrypt.h bcrypt.h userenv.h setupapi.h authz.h lm.h wtsapi32.h
    d3d9.h d3d11.h d3d12.h dxgi1_3.h dwrite.h uiautomation.h synchapi.h ole2.h oleauto.h objbase.h winver.h
    aclapi.h ntsecapi.h psapi.h roapi.h winstring.h"
# Headers that MinGW-w64 has only from version 11 on (Debian 13); the Qt
# built with an older one imports nothing that they declare.
newer_headers="appmodel.h"
probe() { # WINVER: which imported functions the headers do not declare for it
    {
        for header in $headers; do echo "#include <$header>"; done
        for header in $newer_headers; do printf '#if __has_include(<%s>)\n#include <%s>\n#endif\n' "$header" "$header"; done
        echo 'void probe() {'
        awk '{ print "    (void)&" $2 ";" }' "$work/imports"
        # A name no header has, which the compiler must report, or its
        # messages are not read right.
        echo '    (void)&NoWindowsHeaderDeclaresThis;'
        echo '}'
    } >"$work/probe.cpp"
    # The compiler fails on every name it misses: those errors are the answer,
    # read in the C locale's words and quotes. A header it cannot read ends
    # it before any name is looked up, and so does the check below.
    LC_ALL=C "${prefix}g++" -fsyntax-only -fmax-errors=0 -w -D_WIN32_WINNT="$1" -DWINVER="$1" \
        -DNTDDI_VERSION="${1}0000" "$work/probe.cpp" >"$work/probe.log" 2>&1 || true
    sed -n "s/.*error: '\([A-Za-z0-9_]*\)' was not declared in this scope.*/\1/p" "$work/probe.log" \
        | LC_ALL=C sort -u >"$work/missing"
    if ! grep -qx NoWindowsHeaderDeclaresThis "$work/missing"; then
        echo "FAIL: the probe of the Windows headers did not report the name that no header has:" >&2
        cat "$work/probe.log" >&2
        exit 1
    fi
    grep -vx NoWindowsHeaderDeclaresThis "$work/missing" || true
}
probe 0x0603 >"$work/not-in-8.1"
probe 0x0A00 >"$work/not-in-10"

failures=0
checked=0
while read -r dll function; do
    grep -qx "$function" "$work/not-in-8.1" || continue
    checked=$((checked + 1))
    if awk -v dll="$dll" -v name="$function" '$1 == dll && $2 == name { found = 1 } END { exit !found }' "$known"; then
        continue
    fi
    if grep -qx "$function" "$work/not-in-10"; then
        echo "FAIL: $dll $function: the Windows headers do not declare it; look up the Windows it needs, and list it in $(basename "$known") if that is 1703 or older"
    else
        echo "FAIL: $dll $function needs Windows 10; list it in $(basename "$known") once its documentation says it is in version 1703 or older"
    fi
    failures=$((failures + 1))
done <"$work/imports"

total=$(wc -l <"$work/imports")
[ "$failures" -eq 0 ] || { echo "$failures of $total imported functions may need a Windows newer than 10 version 1703"; exit 1; }
echo "ok: $total imported functions; the $checked that Windows 8.1 lacks are in Windows 10 version 1703"
