#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows test program under Wine with its exit status, without
# Wine's own debugging chatter, in a Wine prefix kept for the tests.
# Wine does not hand QT_* variables over to Windows programs, so the
# offscreen platform and its font folder (DejaVu) are set in that prefix's
# own environment, where the programs the tests start find them too. So is
# QT_FORCE_STDERR_LOGGING: without a console window, which Wine does not
# give a program run by CTest, Qt and QtTest write to the debugger only.
set -eu
export WINEDEBUG=${WINEDEBUG:--all}
export WINEPREFIX=${HOCLAPTRINH_WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/hoclaptrinh/wine-tests}
if [ ! -f "$WINEPREFIX/.ready-3" ]; then
    mkdir -p "$(dirname "$WINEPREFIX")"
    (
        flock 9
        if [ ! -f "$WINEPREFIX/.ready-3" ]; then
            wineboot --init >/dev/null 2>&1
            wine reg add 'HKCU\Environment' /v QT_QPA_PLATFORM /d offscreen /f >/dev/null 2>&1
            # The offscreen platform on Windows reads fonts from one folder.
            wine reg add 'HKCU\Environment' /v QT_QPA_FONTDIR /d 'Z:\usr\share\fonts\truetype\dejavu' /f >/dev/null 2>&1
            wine reg add 'HKCU\Environment' /v QT_FORCE_STDERR_LOGGING /d 1 /f >/dev/null 2>&1
            touch "$WINEPREFIX/.ready-3"
        fi
    ) 9>"$WINEPREFIX.lock"
fi
exec wine "$@"
