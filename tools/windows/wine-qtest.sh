#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a QtTest program for Windows under Wine and shows its log.
# A QtTest program on Windows that has no console window writes its log to
# the debugger instead of its standard output, and under CTest Wine gives it
# no console; so the log goes to a file that is shown afterwards.
#   wine-qtest.sh TEST.exe [ARGUMENTS...]
set -u
here=$(cd "$(dirname "$0")" && pwd)
log=$(mktemp -p . "$(basename "$1" .exe).XXXXXX.log")
trap 'rm -f "$log"' EXIT
"$here/wine-run.sh" "$@" -o "$(basename "$log"),txt"
status=$?
tr -d '\r' <"$log"
exit $status
