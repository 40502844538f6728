#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the built game as a player would, on a virtual X display with the
# assets folder as working directory, and checks that the main window opens
# at its designed place and size with no error dialog.
set -eu
game=$1
assets=$2

for tool in Xvfb xwininfo; do
    command -v "$tool" >/dev/null || { echo "missing $tool"; exit 1; }
done

exec 3< <(Xvfb -displayfd 1 -screen 0 1400x800x24 -nolisten tcp 2>/dev/null)
xvfb=$!
read -r -t 20 display <&3 || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$display"
unset QT_QPA_PLATFORM
# Scale factors from the environment are not rounded to a whole factor, so
# the game leaves them out: the window stays at its designed place and size.
export QT_SCALE_FACTOR=2 QT_SCREEN_SCALE_FACTORS=2 QT_ENABLE_HIGHDPI_SCALING=1

cd "$assets"
"$game" &
pid=$!
trap 'kill $pid $xvfb 2>/dev/null || true' EXIT

info=""
for _ in $(seq 100); do
    info=$(xwininfo -name index 2>/dev/null || true)
    [ -n "$info" ] && break
    sleep 0.1
done
[ -n "$info" ] || { echo "the main window did not open"; exit 1; }

field() { echo "$info" | sed -n "s/^ *$1: *//p"; }
check() {
    if [ "$2" != "$3" ]; then echo "$1 is $2, expected $3"; exit 1; fi
}
check "left" "$(field 'Absolute upper-left X')" 211
check "top" "$(field 'Absolute upper-left Y')" 36
check "width" "$(field 'Width')" 1068
check "height" "$(field 'Height')" 589
check "map state" "$(field 'Map State')" IsViewable

sleep 0.5
# Qt's own helper window has the program's name too, but no class.
if xwininfo -root -tree | grep -q '"hoclaptrinh": ("'; then
    echo "an error dialog opened"
    exit 1
fi
kill -0 $pid || { echo "the game ended by itself"; exit 1; }
echo "main window opened at 211,36 with 1068x589"
