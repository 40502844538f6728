#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A teacher's class folder played by the real game: the class-folder tool
# makes the folder, fits a phone photo of 4000 x 3000 to the title screen
# and writes the desktop entry; the game, started as that entry starts it,
# on a virtual X display, shows the fitted picture pixel for pixel, but
# where its start button lies on it.
#   classfolder-game.sh TOOL GAME GAMELAYOUT ASSETS START-BUTTON-PICTURE
set -eu
tool=$1
game=$2
gamelayout=$3
assets=$4
button=$5
# shellcheck source=tests/titlescreen.sh
source "$(dirname "$0")/titlescreen.sh"
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS

# The game as installed: its program beside its own pictures and hero.
mkdir -p "$work/game" "$work/home/Desktop"
ln -s "$(readlink -f "$game")" "$work/game/hoclaptrinh"
cp -r "$assets/img" "$assets/data" "$work/game/"
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config LC_ALL=C.UTF-8
unset XDG_DATA_HOME
run_tool() { "$tool" --lang en --game "$work/game" "$@" || fail "the tool failed: $*"; }

convert -size 4000x3000 xc:'#2060a0' -fill '#e0c020' -draw 'rectangle 0,900 3999,2099' \
    -fill '#c02020' -draw 'circle 2000,1500 2000,1200' "$work/photo.jpg"
run_tool create "$work/classes" "Lớp 6A" >/dev/null
run_tool picture "$work/classes/Lớp 6A" img.bmp "$work/photo.jpg" >/dev/null
run_tool shortcut "$work/classes/Lớp 6A" >/dev/null
entries=("$HOME"/.local/share/applications/hoclaptrinh-lop-*.desktop)
{ [ ${#entries[@]} = 1 ] && [ -f "${entries[0]}" ]; } || fail "no desktop entry: ${entries[*]}"
key() { sed -n "s/^$1=//p" "${entries[0]}"; }
folder=$(key Path)
program=$(key Exec)
[ "$folder" = "$work/classes/Lớp 6A" ] || fail "the entry starts the game in $folder"

(cd "$folder" && exec "$program") &
pids+=($!)

shown || fail "the main window did not open"
shows_title "$folder/img/img.bmp" \
    || fail "the title screen is not the class's picture: $differing pixels differ, more than the start button's $covered"
client_part "$assets/img/img.bmp" "$work/original.png"
original=$(compare -metric AE "$work/seen.png" "$work/original.png" null: 2>&1 || true)
[ "${original%% *}" -gt $((10 * covered)) ] 2>/dev/null || fail "the class's picture looks like the game's own: $original pixels differ"
echo "ok: the game started from the class's desktop entry shows the fitted photo pixel for pixel, but under its start button"
