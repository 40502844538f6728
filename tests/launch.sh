#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the built game as a player would, on a virtual X display with the
# assets folder as working directory, and checks that the main window opens
# at its designed place and size, paints the title picture and opens no
# error dialog. The place and size come from the window descriptions,
# printed by GAMELAYOUT.
#   launch.sh GAME GAMELAYOUT ASSETS START-BUTTON-PICTURE
set -eu
game=$1
gamelayout=$2
assets=$3
button=$4
# shellcheck source=tests/titlescreen.sh
source "$(dirname "$0")/titlescreen.sh"
# Scale factors from the environment are not rounded to a whole factor, so
# the game leaves them out: the window stays at its designed place and size.
export QT_SCALE_FACTOR=2 QT_SCREEN_SCALE_FACTORS=2 QT_ENABLE_HIGHDPI_SCALING=1

cd "$assets"
"$game" &
pid=$!
pids+=("$pid")

shown || fail "the main window did not open"
field() { sed -n "s/^ *$1: *//p" <<<"$info"; }
check() {
    [ "$2" = "$3" ] || fail "$1 is $2, expected $3"
}
corner=$(designed index.corner)
client=$(designed index.client)
check "upper-left corner" "$(field 'Absolute upper-left X'),$(field 'Absolute upper-left Y')" "$corner"
check "size" "$(field 'Width')x$(field 'Height')" "$client"

# The title picture painted but where the start button covers it.
shows_title img/img.bmp \
    || fail "the title picture is not shown: $differing pixels differ, more than the start button's $covered"

# A start-up error opens its dialog while the windows are made, before the
# main window shows, so one would be open by now. Qt's own helper window has
# the program's name too, but no class.
if xwininfo -root -tree | grep -q '"hoclaptrinh": ("'; then
    fail "an error dialog opened"
fi
kill -0 $pid || fail "the game ended by itself"
echo "main window opened at $corner with $client and shows the title picture"
