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
set -euo pipefail
game=$1
probe=$2
gamelayout=$3
assets=$4
reference=$5
shots=$6

for tool in Xvfb wine xdotool import compare; do
    command -v "$tool" >/dev/null || { echo "missing $tool"; exit 1; }
done

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    [ -d "$work/wineprefix" ] && WINEPREFIX=$work/wineprefix wineserver -k 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$shots"
rm -f "$shots"/*.png

exec 3< <(Xvfb -displayfd 1 -screen 0 1400x800x24 -nolisten tcp 2>/dev/null)
pids+=($!)
read -r -t 20 display <&3 || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$display" WINEDEBUG=-all QT_QPA_PLATFORM=windows
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
# Wine's desktop process takes the display of the first program in a
# prefix; a prefix of its own keeps the tests run offscreen out of it.
export WINEPREFIX=$work/wineprefix
wineboot --init >/dev/null 2>&1

# A failure saves the whole screen for a person to look at.
fail() {
    echo "FAIL: $*"
    import -window root "$shots/failure.png" 2>/dev/null && echo "the screen is saved as $shots/failure.png"
    exit 1
}

# The windows' designed corners ("211,36"), client sizes ("1068x589") and
# the centres of the controls clicked ("514 503"), by key: "index.client".
declare -A layout
while read -r key value; do
    layout[$key]=$value
done < <(wine "$gamelayout" | tr -d '\r')
[ "${#layout[@]}" -gt 0 ] || fail "gamelayout printed nothing"
# Called inside $(...), where fail's words would be taken as the value.
designed() {
    [ -n "${layout[$1]:-}" ] || { echo "FAIL: gamelayout printed no $1" >&2; exit 1; }
    echo "${layout[$1]}"
}
# The screen point of a control's centre, from its window's client corner.
at() {
    local x y
    read -r x y <<<"$(designed "$1")"
    echo "$(($2 + x)) $(($3 + y))"
}

# Where the window with this title is: "frame L T W H client L T W H
# border B". Wine reads the title in the locale's character set.
window_geometry() { LC_ALL=C.UTF-8 wine "$probe" "$1" 60 | tr -d '\r'; }

# Makes the client area of the window with this title the one compared,
# once it has the given size.
locate() {
    local title=$1 size=$2 geometry=""
    for _ in $(seq 50); do
        geometry=$(window_geometry "$title") || fail "the window $title did not open"
        read -r _ _ _ _ _ _ client_x client_y client_w client_h _ <<<"$geometry"
        [ "${client_w}x${client_h}" = "$size" ] && return
        sleep 0.2
    done
    fail "the window $title has a client area of ${client_w}x${client_h}, expected $size"
}

# Pixels of the client area that differ from a reference screen by more
# than the fuzz; the game's own texts are drawn by Windows' fonts and differ.
differing() {
    import -window root -crop "${client_w}x${client_h}+${client_x}+${client_y}" +repage "$work/shot.png"
    # compare exits 1 when the pictures differ and may print the count as
    # 1.2e+06.
    local count
    count=$(compare -metric AE -fuzz 12% "$work/shot.png" "$reference/$1" null: 2>&1 || true)
    case ${count%% *} in
    '' | *[!0-9.e+]*) echo "FAIL: compare: $count" >&2; exit 1 ;;
    esac
    printf '%.0f\n' "${count%% *}"
}
# Waits until the client area shows the reference screen; saves what it shows.
expect_screen() {
    local name=$1 reference_file=$2 seen=""
    for _ in $(seq 50); do
        seen=$(differing "$reference_file")
        [ "$seen" -lt $((client_w * client_h / 50)) ] && break
        sleep 0.2
    done
    cp "$work/shot.png" "$shots/$name.png"
    [ "$seen" -lt $((client_w * client_h / 50)) ] \
        || fail "the $name screen is not shown: $seen pixels differ from $reference_file"
    echo "ok: the $name screen is shown ($seen of $((client_w * client_h)) pixels differ from $reference_file)"
}

cp -r "$assets" "$work/game"
cd "$work/game"
wine "$game" &
game_pid=$!
pids+=($game_pid)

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

expect_screen title 01-title.png
# The title screen is not the hero-choice screen: the comparison can tell.
[ "$(differing 02-hero-boy.png)" -ge $((client_w * client_h / 50)) ] \
    || fail "the title screen also passes for the hero-choice screen"

xdotool mousemove $(at index.batdau "$client_x" "$client_y") click 1
expect_screen hero 02-hero-boy.png

xdotool mousemove $(at index.nhanvat "$client_x" "$client_y") click 1
sleep 1
import -window root -crop "${client_w}x${client_h}+${client_x}+${client_y}" +repage "$shots/menu.png"
[ "$(differing 04-menu.png)" -lt $((client_w * client_h / 50)) ] || fail "the menu is not shown"
echo "ok: the menu screen is shown (saved as $shots/menu.png)"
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
pids+=($broken_pid)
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
