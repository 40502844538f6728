#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# run-game.sh without a graphical session: one line that says so, a failing
# status, and nothing installed or built.
#   rungame.sh SOURCE_DIR
set -eu
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A copy of the script alone: had it gone on, it would fail at once for
# want of tools/, and with another message.
cp "$source/run-game.sh" "$work/"
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$work/run-game.sh" >"$work/out" 2>&1 || status=$?
[ "$status" -ne 0 ] || { echo "FAIL: run-game.sh without a display ended with status 0"; exit 1; }
{ [ "$(wc -l <"$work/out")" -eq 1 ] && grep -q "needs a graphical session" "$work/out"; } \
    || { echo "FAIL: run-game.sh said:"; cat "$work/out"; exit 1; }
[ ! -e "$work/build-game" ] || { echo "FAIL: run-game.sh built before it checked the display"; exit 1; }
echo "ok: $(cat "$work/out")"
