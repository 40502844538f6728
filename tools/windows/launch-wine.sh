#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the Windows program under Wine on a virtual X display with Qt's
# "windows" platform plugin, in a copy of the assets folder:
#  - the main window "index" has its visible outer corner and client area
#    where its description puts them, and shows the title screen;
#  - a click on the start button shows the hero-choice screen;
#  - a click on the hero shows the menu, whose Vietnamese texts are drawn by
#    the game's fonts (saved as menu.png for a person to look at);
#  - the menu opens the introduction, then the lesson, whose play button
#    lights up under the pointer and opens the phone; a name typed there
#    and the play button show the result;
#  - without img/nen1.bmp the error dialog opens, and its Cancel button ends
#    the program at once with status 0.
# The places, sizes and click points come from the program's window
# descriptions, printed by GAMELAYOUT.exe.
#   launch-wine.sh GAME.exe WINDOWPROBE.exe GAMELAYOUT.exe ASSETS REFERENCE-SCREENS SHOTS-DIR
# at prints "X Y", split on purpose into xdotool's two arguments:
# shellcheck disable=SC2046
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
declare game probe gamelayout assets reference shots
# shellcheck source=tools/windows/wine-screen.sh
source "$here/wine-screen.sh" game probe gamelayout assets reference shots -- "$@"

cp -r "$assets" "$work/game"
cd "$work/game"
wine "$game" &
game_pid=$!
pids+=("$game_pid")

geometry=$(window_geometry index) || fail "the main window did not open"
read -r _ frame_x frame_y _ _ _ client_x client_y client_w client_h _ border <<<"$geometry"
echo "main window: $geometry"
# Qt places a window for Windows 10 and later, whose resize border at the
# left, right and bottom is invisible: the visible corner is the designed
# one. Wine draws that border, so there the frame starts one border further
# left. A wrong place is reported at the end, after the other checks.
visible_x=$((frame_x + border))
misplaced=""
corner=$(designed index.corner)
[ "$visible_x,$frame_y" = "$corner" ] || misplaced="visible outer corner at $visible_x,$frame_y, expected $corner"
[ "${client_w}x${client_h}" = "$(designed index.client)" ] \
    || fail "client area ${client_w}x${client_h}, expected $(designed index.client)"
echo "client area $(designed index.client) at $client_x,$client_y"

play_to_hero_choice

xdotool mousemove $(at index.nhanvat "$client_x" "$client_y") click 1
expect_screen menu 04-menu.png
menu_x=$client_x
menu_y=$client_y

xdotool mousemove $(at index.gioithieu "$menu_x" "$menu_y") click 1
locate "Giới Thiệu Về Ngôn Ngữ Lập Trình" "$(designed bai1.client)"
expect_screen introduction 05-introduction.png

# The introduction covers the lesson's entry: it is closed as by its title
# bar's close button. Wine takes a while to take its window off the screen,
# and a click that comes before is lost: the menu must be seen whole first.
LC_ALL=C.UTF-8 wine "$probe" --close "Giới Thiệu Về Ngôn Ngữ Lập Trình" 30 || fail "the introduction did not close"
locate index "$(designed index.client)"
xdotool mousemove $(at index.bai2 "$menu_x" "$menu_y")
expect_screen menu-again 04-menu.png
xdotool click 1
locate bai2 "$(designed bai2.client)"
xdotool mousemove $((client_x + 10)) $((client_y + 10))
expect_screen lesson 06-lesson.png
xdotool mousemove $(at bai2.choigame "$client_x" "$client_y")
expect_screen lesson-play-hover 07-lesson-play-hover.png

xdotool click 1
locate bai2 "$(designed bai2.phone)"
expect_screen phone 08-phone.png
xdotool mousemove $(at bai2.nhapten "$client_x" "$client_y") click 1
xdotool key ctrl+a type Lan
xdotool mousemove $(at bai2.choi "$client_x" "$client_y") click 1
expect_screen result 09-result.png

kill "$game_pid"
wait "$game_pid" 2>/dev/null || true

# The lesson's background is read at start; without it the error dialog opens.
cp -r "$assets" "$work/broken"
rm "$work/broken/img/nen1.bmp"
cd "$work/broken"
wine "$game" >"$work/broken.out" 2>&1 &
broken_pid=$!
pids+=("$broken_pid")
geometry=$(window_geometry hoclaptrinh) || fail "the error dialog did not open"
read -r _ _ _ _ _ _ dialog_x dialog_y dialog_w dialog_h _ <<<"$geometry"
echo "error dialog: $geometry"
import -window root -crop "${dialog_w}x${dialog_h}+${dialog_x}+${dialog_y}" +repage "$shots/error.png"
# Cancel is the right-hand button of the two at the bottom right.
xdotool mousemove $((dialog_x + dialog_w - ${CANCEL_FROM_RIGHT:-55})) $((dialog_y + dialog_h - ${CANCEL_FROM_BOTTOM:-22})) click 1
status=timeout
for _ in $(seq 100); do
    if ! kill -0 "$broken_pid" 2>/dev/null; then
        wait "$broken_pid" && status=0 || status=$?
        break
    fi
    sleep 0.1
done
[ "$status" = 0 ] || fail "Cancel in the error dialog: the program's status is $status, expected 0"
echo "ok: Cancel in the error dialog ended the program with status 0"
[ -z "$misplaced" ] || fail "$misplaced"
echo "ok: visible outer corner at $corner (frame at $frame_x,$frame_y, border $border)"
