#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the game with its Windows installer under Wine, in a fresh Wine
# prefix on a virtual X display, as a computer lab does: silently.
#  - on Windows 8.1 and Windows 7 the installer refuses, and installs
#    nothing;
#  - a build with a lower version is installed first, then this one over it,
#    then this one again: each time there is one installed copy, with
#    exactly the files of the zip, the Start-menu shortcuts to the game and
#    to the class-folder tool, and one entry in "Apps and features";
#  - the shortcut starts the installed game in the installed folder, and the
#    game plays to the hero choice;
#  - the asset checker, run as a command prompt runs it, checks the working
#    folder and never waits; run as Explorer runs it (a console of its own),
#    it checks the folder it sits in, or a folder dropped on it, and waits
#    for Enter;
#  - a silent uninstall leaves nothing of the game behind.
#   install-wine.sh INSTALLER.exe STAGE VERSION ICON WINDOWPROBE.exe LINKPROBE.exe GAMELAYOUT.exe
#                   REFERENCE-SCREENS SHOTS-DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
declare installer stage version icon probe linkprobe gamelayout reference shots
# shellcheck source=tools/windows/wine-screen.sh
source "$here/wine-screen.sh" installer stage version icon probe linkprobe gamelayout reference shots -- "$@"
[ -f "$installer" ] || fail "no $installer: tools/windows/make-zip.sh makes it"

# The version that Explorer shows in the installer's properties.
utf16() { printf '%s' "$1" | iconv -f UTF-8 -t UTF-16LE | od -An -v -tx1 | tr -d ' \n'; }
od -An -v -tx1 "$installer" | tr -d ' \n' | grep -q "$(utf16 ProductVersion)0000\(0000\)\?$(utf16 "$version")0000" \
    || fail "the installer's version information does not say $version"
echo "ok: the installer's version information says $version"

folder='C:\Program Files\HocLapTrinh'
unix_folder=$WINEPREFIX/drive_c/Program\ Files/HocLapTrinh
shortcut='C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Học lập trình.lnk'
tool_shortcut='C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Học lập trình — Thư mục lớp.lnk'
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\HocLapTrinh'

# A registry key with its subkeys as Wine exports it, in UTF-8.
registry() {
    rm -f "$work/export.reg"
    wine reg export "$1" "Z:${work//\//\\}\\export.reg" /reg:64 >/dev/null 2>&1 || return 0
    iconv -f UTF-16 -t UTF-8 "$work/export.reg" | tr -d '\r'
}

# The uninstall entry as "NAME=VALUE" lines.
uninstall_entry() {
    registry "$key" | sed -n 's/^"\(.*\)"="\(.*\)"$/\1=\2/p' | sed 's/\\\(.\)/\1/g'
}

# Every file and registry entry of the game in the prefix.
our_files() {
    (cd "$WINEPREFIX/drive_c" && find . \( -iname '*hoclaptrinh*' -o -iname '*Học lập trình*' \) -print | LC_ALL=C sort)
    { registry HKLM; registry HKCU; } | grep -i 'hoclaptrinh\|Học lập trình' || true
}

# One installed copy of this version: the files of the zip and the
# uninstaller, nothing else; the shortcut; the uninstall entry.
expect_installed() {
    local installed_version=$1 expected seen
    expected=$( (cd "$stage" && find . -type f; echo ./uninstall.exe) | LC_ALL=C sort)
    seen=$(cd "$unix_folder" && find . -type f | LC_ALL=C sort)
    [ "$seen" = "$expected" ] || fail "the installed files differ from the zip's: $(diff <(echo "$expected") <(echo "$seen") | tr '\n' ' ')"
    cmp -s "$stage/hoclaptrinh.exe" "$unix_folder/hoclaptrinh.exe" || fail "the installed game is not this build's"
    local copies
    copies=$(cd "$WINEPREFIX/drive_c" && find . -iname 'hoclaptrinh.exe' | wc -l)
    [ "$copies" = 1 ] || fail "$copies copies of hoclaptrinh.exe are installed"
    local entry
    entry=$(uninstall_entry)
    for line in "DisplayName=Học lập trình" "DisplayVersion=$installed_version" "Publisher=Học lập trình" \
        "DisplayIcon=$folder\\hoclaptrinh.exe,0" "InstallLocation=$folder" \
        "UninstallString=\"$folder\\uninstall.exe\"" "QuietUninstallString=\"$folder\\uninstall.exe\" /S"; do
        grep -qxF "$line" <<<"$entry" || fail "the uninstall entry has no $line: $entry"
    done
    local entries
    entries=$(registry 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' | grep -c '^"DisplayName"="Học lập trình"$' || true)
    [ "$entries" = 1 ] || fail "$entries entries named Học lập trình in Apps and features"
    local link
    link=$(LC_ALL=C.UTF-8 wine "$linkprobe" "$shortcut" | tr -d '\r') || fail "no shortcut $shortcut"
    [ "$link" = "$folder\\hoclaptrinh.exe"$'\n'"$folder"$'\n'"$folder\\hoclaptrinh.exe,0" ] \
        || fail "the shortcut is: $link"
    link=$(LC_ALL=C.UTF-8 wine "$linkprobe" "$tool_shortcut" | tr -d '\r') || fail "no shortcut $tool_shortcut"
    [ "$link" = "$folder\\hoclaptrinh-lop.exe"$'\n'"$folder"$'\n'"$folder\\hoclaptrinh-lop.exe,0" ] \
        || fail "the class-folder tool's shortcut is: $link"
    echo "ok: version $installed_version is installed once: $(wc -l <<<"$seen") files, the shortcuts, the uninstall entry"
}

before=$(our_files)

# An older Windows is refused, silently too, with nothing installed.
for old in win81 win7; do
    winecfg -v "$old" >/dev/null 2>&1
    status=0
    wine "$installer" /S || status=$?
    [ "$status" = 3 ] || fail "on $old the installer ended with status $status, not 3"
    [ "$(our_files)" = "$before" ] || fail "on $old the installer left: $(diff <(echo "$before") <(our_files) | tr '\n' ' ')"
done
winecfg -v win10 >/dev/null 2>&1
echo "ok: on Windows 8.1 and 7 the installer refuses and installs nothing"

# A lower version from the same files, then this one over it.
"$here/make-installer.sh" "$stage" 0.9 "$icon" "$work/hoclaptrinh-0.9-windows-x64-setup.exe" >/dev/null
wine "$work/hoclaptrinh-0.9-windows-x64-setup.exe" /S || fail "the silent install of version 0.9 failed"
expect_installed 0.9
start=$(date +%s%N)
wine "$installer" /S || fail "the silent install failed"
took=$((($(date +%s%N) - start) / 100000000))
echo "the silent install over version 0.9 took $((took / 10)).$((took % 10)) seconds"
expect_installed "$version"
wine "$installer" /S || fail "the second silent install failed"
expect_installed "$version"

# The shortcut starts the game as Explorer starts it.
LC_ALL=C.UTF-8 wine start "$shortcut"
geometry=$(window_geometry index) || fail "the main window did not open from the shortcut"
read -r _ _ _ _ _ _ client_x client_y client_w client_h _ <<<"$geometry"
play_to_hero_choice
wine "$probe" --close index 30 || fail "the game did not close"

# The checker from a command prompt: it checks the working folder and ends.
checker="$folder\\hoclaptrinh-assetcheck.exe"
mkdir -p "$work/empty"
cd "$work/empty"
printf '@"%s" >out.txt 2>&1\r\n@>status.txt echo %%errorlevel%%\r\n' "$checker" >check.bat
# wineconsole ends with the checker's status, which cmd keeps.
status=0
LC_ALL=C.UTF-8 timeout 60 wineconsole cmd /c check.bat || status=$?
[ "$status" != 124 ] || fail "the checker in a command prompt did not end"
[ "$(tr -d '\r ' <status.txt)" = 1 ] || fail "the checker in a command prompt: status $(cat status.txt), expected 1"
grep -q "^Kiểm tra các tệp của trò chơi trong thư mục Z:.*empty" out.txt || fail "the checker did not check the working folder: $(cat out.txt)"
echo "ok: from a command prompt the checker checks the working folder and does not wait"

# The processor time, in clock ticks, of the checkers running in this
# test's Wine prefix: "COUNT TICKS".
checker_ticks() {
    local pid program stat count=0 ticks=0
    for pid in $(pgrep -f 'hoclaptrinh-assetcheck\.exe'); do
        # The console host names the checker too, after its own name; only
        # the checker, whose name comes first, quoted or not, counts.
        program=$(tr '\0' '\n' <"/proc/$pid/cmdline" 2>/dev/null | head -n 1) || continue
        case $program in *hoclaptrinh-assetcheck.exe*) ;; *) continue ;; esac
        tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" || continue
        stat=$(cat "/proc/$pid/stat" 2>/dev/null) || continue
        read -r -a stat <<<"${stat##*) }"
        count=$((count + 1))
        ticks=$((ticks + stat[11] + stat[12]))
    done
    echo "$count $ticks"
}

# Waits until the checker, started in a console of its own, has shown its
# report and waits: its console window shows text, and the checker has run
# and then used no processor time for a second. Fails when it ends first,
# that is when STATUS-FILE appears. Sets console.
await_waiting_checker() {
    local status_file=$1 deadline=$((SECONDS + 60)) before="" now
    console=""
    while [ "$SECONDS" -lt "$deadline" ]; do
        [ ! -f "$status_file" ] || fail "the checker in a console of its own ended without waiting for Enter"
        [ -n "$console" ] \
            || console=$(xdotool search --onlyvisible --name 'hoclaptrinh-assetcheck' 2>/dev/null | head -n 1) \
            || console=""
        now=$(checker_ticks)
        if [ -n "$console" ] && [ "${now%% *}" -gt 0 ] && [ "${now#* }" -gt 0 ] && [ "$now" = "$before" ] \
            && import -window "$console" "$work/console.png" 2>/dev/null \
            && [ "$(identify -format '%k' "$work/console.png")" -gt 1 ]; then
            return 0
        fi
        before=$now
        sleep 1
    done
    [ -n "$console" ] || fail "the checker's console window did not open"
    fail "the checker did not come to wait with its report shown: $(checker_ticks) (checkers, ticks)"
}

# The checker as Explorer starts it, in a console of its own, here in
# Vietnamese. Returns once it waits for Enter, with the console window
# saved as a picture; Enter then ends it, and its status is in
# $work/explorer.status.
explorer_checker() {
    local name=$1
    shift
    rm -f "$work/explorer.status"
    (
        LANG=vi_VN.UTF-8 wineconsole "$checker" "$@"
        echo $? >"$work/explorer.status"
    ) &
    pids+=("$!")
    await_waiting_checker "$work/explorer.status"
    cp "$work/console.png" "$shots/$name.png"
    # Keys go to the window with the focus; with no window manager to give
    # it, a click in the console gives it, as a teacher's would. Wine gives
    # it a moment later, and a key that comes before is lost: Enter again
    # until the checker ends.
    xdotool mousemove --window "$console" 40 40 click 1
    local deadline=$((SECONDS + 20))
    until [ -f "$work/explorer.status" ]; do
        [ "$SECONDS" -lt "$deadline" ] || fail "Enter did not end the checker"
        xdotool key Return
        for _ in $(seq 10); do
            [ -f "$work/explorer.status" ] && break
            sleep 0.2
        done
    done
    # Wine takes a while to take the console window off the screen.
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name 'hoclaptrinh-assetcheck' >/dev/null 2>&1 || return 0
        sleep 0.2
    done
    fail "the checker's console window stayed open"
}

# A folder dropped on it: that folder, here one without img\nen1.bmp. Named
# from a command prompt, it checks that folder and ends with status 1 (a
# picture is missing); in a console of its own, as Explorer starts it with
# the folder, it checks it and waits. Under Wine, Enter sent to that console
# is not read (the double-clicked run below reads it), so the wait is ended
# by closing the program.
cp -r "$stage" "$work/class"
rm "$work/class/img/nen1.bmp"
dropped='Z:'"${work//\//\\}"'\class'
cd "$work/empty"
printf '@"%s" "%s" >out.txt 2>&1\r\n@>status.txt echo %%errorlevel%%\r\n' "$checker" "$dropped" >check.bat
LC_ALL=C.UTF-8 timeout 60 wineconsole cmd /c check.bat || true
[ "$(tr -d '\r ' <status.txt)" = 1 ] || fail "the checker given a folder: status $(cat status.txt), expected 1 for a missing picture"
grep -q "^Kiểm tra các tệp của trò chơi trong thư mục Z:.*class" out.txt || fail "the checker did not check the folder it was given: $(cat out.txt)"
grep -q "nen1.bmp" out.txt || fail "the checker did not report the missing picture: $(cat out.txt)"
(LANG=vi_VN.UTF-8 wineconsole "$checker" "$dropped"; echo $? >"$work/dropped.status") &
pids+=("$!")
await_waiting_checker "$work/dropped.status"
cp "$work/console.png" "$shots/assetcheck-dropped-folder.png"
wine taskkill /f /im hoclaptrinh-assetcheck.exe >/dev/null 2>&1 || true
for _ in $(seq 100); do
    [ -f "$work/dropped.status" ] && break
    sleep 0.2
done
echo "ok: given a folder, the checker checks that folder; in a console of its own it waits (saved as $shots/assetcheck-dropped-folder.png)"

# Double-clicked: the folder it sits in, wherever Explorer starts it.
explorer_checker assetcheck-double-click
[ "$(cat "$work/explorer.status")" = 0 ] \
    || fail "the checker double-clicked: status $(cat "$work/explorer.status"), expected 0 for the installed folder"
echo "ok: double-clicked, the checker checks the installed folder and waits for Enter (saved as $shots/assetcheck-double-click.png)"
# The uninstaller copies itself away and returns at once; it is done when
# the folder is gone.
wine "$unix_folder/uninstall.exe" /S || fail "the silent uninstall failed to start"
for _ in $(seq 150); do
    [ -d "$unix_folder" ] || break
    sleep 0.2
done
after=$(our_files)
[ "$after" = "$before" ] || fail "the uninstall left behind: $(diff <(echo "$before") <(echo "$after") | tr '\n' ' ')"
echo "ok: the silent uninstall left nothing of the game behind"
