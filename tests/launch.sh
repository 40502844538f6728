#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the built game as a player would, on a virtual X display with the
# assets folder as working directory, and checks that the main window opens
# at its designed place and size, paints the title picture and opens no
# error dialog.
#   launch.sh GAME ASSETS START-BUTTON-PICTURE
set -eu
game=$1
assets=$2
button=$3

for tool in Xvfb xwininfo import compare convert identify; do
    command -v "$tool" >/dev/null || { echo "missing $tool"; exit 1; }
done

exec 3< <(Xvfb -displayfd 1 -screen 0 1400x800x24 -nolisten tcp -noreset 2>/dev/null)
xvfb=$!
read -r -t 20 display <&3 || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$display"
unset QT_QPA_PLATFORM
# Scale factors from the environment are not rounded to a whole factor, so
# the game leaves them out: the window stays at its designed place and size.
export QT_SCALE_FACTOR=2 QT_SCREEN_SCALE_FACTORS=2 QT_ENABLE_HIGHDPI_SCALING=1

work=$(mktemp -d)
cd "$assets"
"$game" &
pid=$!
trap 'kill $pid $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT

# The window exists and has its name a moment before it is mapped, so
# wait for it to be shown, not only to exist.
info=""
for _ in $(seq 200); do
    info=$(xwininfo -name index 2>/dev/null || true)
    echo "$info" | grep -q 'Map State: IsViewable' && break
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

# The title picture, from its row 1 (it lies at 0,-1), painted but where
# the start button covers it.
convert img/img.bmp -crop 1068x589+0+1 +repage "$work/expected.png"
covered=$(identify -format '%[fx:w*h]' "$button")
differing=""
deadline=$((SECONDS + 20))
while [ "$SECONDS" -lt "$deadline" ]; do
    import -window index "$work/seen.png" 2>/dev/null || true
    if [ -f "$work/seen.png" ]; then
        differing=$(compare -metric AE "$work/seen.png" "$work/expected.png" null: 2>&1 || true)
        [ "${differing%% *}" -le "$covered" ] 2>/dev/null && break
    fi
    sleep 0.1
done
[ "${differing%% *}" -le "$covered" ] 2>/dev/null \
    || { echo "the title picture is not shown: $differing pixels differ, more than the start button's $covered"; exit 1; }

# A start-up error opens its dialog while the windows are made, before the
# main window shows, so one would be open by now. Qt's own helper window has
# the program's name too, but no class.
if xwininfo -root -tree | grep -q '"hoclaptrinh": ("'; then
    echo "an error dialog opened"
    exit 1
fi
kill -0 $pid || { echo "the game ended by itself"; exit 1; }
echo "main window opened at 211,36 with 1068x589 and shows the title picture"
