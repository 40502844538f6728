#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The class-folder tool under Wine, beside the game as the zip lays it out,
# on a virtual X display, in a Wine prefix of its own:
#  - its window opens, in Vietnamese, and closes;
#  - a command prompt runs hoclaptrinh-lop.com when hoclaptrinh-lop is typed;
#  - from the command line it makes a class folder in Public Documents, puts
#    a teacher's phone photo in as the title screen and writes the hero;
#  - it makes the shortcuts, the teacher's own and, with --all-users, on the
#    desktop of every account and in the Start menu, which read back as
#    Explorer reads them: the game, started in the class folder, with the
#    game's icon;
#  - the game started as the shortcut starts it shows the class's picture.
#   classfolder-wine.sh STAGE WINDOWPROBE.exe LINKPROBE.exe GAMELAYOUT.exe SHOTS-DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
declare stage probe linkprobe gamelayout shots
# shellcheck source=tools/windows/wine-screen.sh
source "$here/wine-screen.sh" stage probe linkprobe gamelayout shots -- "$@"
[ -f "$stage/hoclaptrinh-lop.exe" ] || fail "no tool in $stage: tools/windows/make-zip.sh makes it"
windows_path() { echo 'Z:'"${1//\//\\}"; }

cp -r "$stage" "$work/game"
game=$(windows_path "$work/game")
parent='C:\users\Public\Documents\Học lập trình'
folder="$parent\\Lớp 6A"
unix_folder="$WINEPREFIX/drive_c/users/Public/Documents/Học lập trình/Lớp 6A"

# The window, as the Start menu opens it.
title='Học lập trình — Thư mục lớp'
(cd "$work/game" && LC_ALL=C.UTF-8 wine hoclaptrinh-lop.exe) &
pids+=($!)
window_geometry "$title" >/dev/null || fail "the tool's window did not open"
import -window root "$shots/classfolder-window.png" 2>/dev/null || true
LC_ALL=C.UTF-8 wine "$probe" --close "$title" 30 || fail "the tool's window did not close"
echo "ok: the tool's window opens, titled $title (saved as $shots/classfolder-window.png)"

# A command prompt finds the console program under the name alone, and it
# waits and writes where the prompt shows it.
(
    cd "$work/game"
    # Not help.bat: cmd reads "help.bat" as its own command help.
    printf '@hoclaptrinh-lop --help >help.txt 2>&1\r\n@>status.txt echo %%errorlevel%%\r\n' >showhelp.bat
    LC_ALL=C.UTF-8 timeout 60 wine cmd /c showhelp.bat >/dev/null 2>&1 || true
)
[ "$(tr -d '\r ' <"$work/game/status.txt")" = 0 ] || fail "hoclaptrinh-lop --help: status $(cat "$work/game/status.txt")"
grep -q '^Cách dùng: hoclaptrinh-lop' "$work/game/help.txt" \
    || fail "a command prompt did not run the console program: $(cat "$work/game/help.txt")"
echo "ok: a command prompt runs hoclaptrinh-lop.com, which writes its help there, in Vietnamese"

tool() { (cd "$work/game" && LC_ALL=C.UTF-8 wine hoclaptrinh-lop.com --lang en "$@" 2>&1 | tr -d '\r'); }
convert -size 4000x3000 xc:'#2060a0' -fill '#e0c020' -draw 'rectangle 0,900 3999,2099' \
    -fill '#c02020' -draw 'circle 2000,1500 2000,1200' "$work/photo.jpg"
photo=$(windows_path "$work/photo.jpg")
output=$(tool create "$parent" "Lớp 6A") || fail "create: $output"
output=$(tool picture "$folder" img.bmp "$photo") || fail "picture: $output"
grep -q '^Ready for pupils.$' <<<"$output" || fail "picture: $output"
output=$(tool hero "$folder" "Lê Thu Hà" gai 12) || fail "hero: $output"
[ "$(cat "$unix_folder/data/nv.kimobaravu")" = $'Lê Thu Hà\ngai\n12' ] \
    || fail "the hero file holds: $(od -c "$unix_folder/data/nv.kimobaravu")"
echo "ok: the command line made the class folder $folder, with the photo as its title screen and the hero"

# Each shortcut starts the game in the class folder, with its icon.
read_back() {
    local link=$1 read_back
    read_back=$(LC_ALL=C.UTF-8 wine "$linkprobe" "$link" | tr -d '\r') || fail "Windows cannot read $link"
    [ "$read_back" = "$game\\hoclaptrinh.exe"$'\n'"$folder"$'\n'"$game\\hoclaptrinh.exe,0" ] \
        || fail "the shortcut $link is: $read_back"
}
unix_path() { LC_ALL=C.UTF-8 wine winepath -u "$1" 2>/dev/null | tr -d '\r'; }
name='Học lập trình — Lớp 6A.lnk'

# Without --all-users, the teacher's own; taken away again, since Wine may
# share that desktop with this computer's account.
output=$(tool shortcut "$folder") || fail "shortcut: $output"
mapfile -t links < <(sed -n 's/^Made the shortcut \(.*\)\.$/\1/p' <<<"$output")
[ "${#links[@]}" = 2 ] || fail "shortcut made ${#links[@]} shortcuts: $output"
[[ "${links[0]}" == "C:\\users\\"*"\\Desktop\\$name" && "${links[0]}" != *"\\Public\\"* ]] \
    || fail "the teacher's desktop shortcut is ${links[0]}"
[[ "${links[1]}" == "C:\\users\\"*"\\Start Menu\\Programs\\$name" ]] || fail "the teacher's Start-menu shortcut is ${links[1]}"
for link in "${links[@]}"; do
    read_back "$link"
    rm "$(unix_path "$link")"
done
echo "ok: the shortcuts of the teacher's own account start the game in the class folder, with its icon"

# With --all-users, where every account finds them, as the window makes
# them with the administrator's right; said in words, not as paths.
links=("C:\\users\\Public\\Desktop\\$name" "C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\$name")
for link in "${links[@]}"; do
    [ ! -e "$(unix_path "$link")" ] || fail "$link was made without --all-users"
done
output=$(tool shortcut --all-users "$folder") || fail "shortcut --all-users: $output"
grep -qx 'Made the shortcut "Học lập trình — Lớp 6A" on the desktop of every account and in the Start menu.' \
    <<<"$output" || fail "shortcut --all-users said: $output"
! grep -q 'C:' <<<"$output" || fail "shortcut --all-users gave a path: $output"
for link in "${links[@]}"; do
    read_back "$link"
done
echo "ok: the shortcuts on the desktop of every account and in the Start menu start the game in the class folder, with its icon"

# The game started from the shortcut shows the class's title picture: the
# picture the tool wrote, from the client area's top, which lies a row
# below the picture's.
reference=$work/reference
mkdir -p "$reference"
convert "$unix_folder/img/img.bmp" -crop "$(designed index.client)+0+1" +repage "$reference/class-title.png"
cp "$here/../../docs/screens/01-title.png" "$reference/"
LC_ALL=C.UTF-8 wine start "${links[0]}"
locate index "$(designed index.client)"
expect_screen class-title class-title.png
[ "$(differing 01-title.png)" -ge $((client_w * client_h / 50)) ] \
    || fail "the game's own title screen also passes for the class's"
wine "$probe" --close index 30 || fail "the game did not close"
echo "ok: started from the shortcut, the game shows the class's own title picture"
