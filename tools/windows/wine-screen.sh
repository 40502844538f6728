# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the tests that play the Windows program under Wine share, sourced by
# them: a virtual X display, a Wine prefix of its own in a temporary folder
# ($work, removed at exit with every process in $pids), and the functions
# that find a window and compare its client area with a reference screen.
# The sourcing script names its arguments in the order of its usage line,
# and passes them on:
#   source wine-screen.sh game probe gamelayout shots -- "$@"
# Among them: probe (windowprobe.exe), gamelayout (gamelayout.exe) and
# shots (where the screens seen are saved), and reference (the folder of
# reference screens) if it compares screens.
names=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
    names+=("$1")
    shift
done
shift
if [ $# != ${#names[@]} ]; then
    echo "usage: $(sed -n "s/^#   \($(basename "$0") \)/\1/p" "$0")"
    exit 2
fi
for name in "${names[@]}"; do
    printf -v "$name" '%s' "$1"
    shift
done
: "${probe:?the sourcing script names windowprobe.exe}" "${gamelayout:?the sourcing script names gamelayout.exe}"
: "${shots:?the sourcing script names the folder for the screens seen}"
for tool in Xvfb wine xdotool import compare; do
    command -v "$tool" >/dev/null || { echo "missing $tool"; exit 1; }
done

# Wine names the files of the Windows side in the Unix locale's encoding,
# and in the C locale it cannot write a name such as the Start-menu
# shortcut's, "Học lập trình.lnk", at all. The tests run in a UTF-8
# locale, as a Linux desktop does.
if [ "$(locale charmap 2>/dev/null)" != UTF-8 ]; then
    unset LC_ALL LC_CTYPE
    export LANG=C.UTF-8
fi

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

exec 3< <(Xvfb -displayfd 1 -screen 0 1400x800x24 -nolisten tcp -noreset 2>/dev/null)
pids+=("$!")
read -r -t 20 display <&3 || { echo "Xvfb did not start"; exit 1; }
# Wine would copy shortcuts made in the prefix to this computer's own menus.
export DISPLAY=":$display" WINEDEBUG=-all QT_QPA_PLATFORM=windows WINEDLLOVERRIDES=winemenubuilder.exe=d
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
# Wine's desktop process takes the display of the first program in a
# prefix; a prefix of its own keeps the tests run offscreen out of it.
export WINEPREFIX=$work/wineprefix
wineboot --init >/dev/null 2>&1
# The game needs Windows 10 version 1703, and its installer refuses an older
# Windows; a new prefix says Windows 7 until told otherwise.
winecfg -v win10 >/dev/null 2>&1

# A failure saves the whole screen for a person to look at.
fail() {
    echo "FAIL: $*"
    import -window root "$shots/failure.png" 2>/dev/null && echo "the screen is saved as $shots/failure.png"
    exit 1
}

# shellcheck source=tools/layout/gamelayout.sh
source "$(dirname "${BASH_SOURCE[0]}")/../layout/gamelayout.sh"
read_layout wine "$gamelayout"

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
    count=$(compare -metric AE -fuzz 12% "$work/shot.png" "${reference:?the sourcing script names the reference screens}/$1" null: 2>&1 || true)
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

# From the title screen in the main window just located, the start button
# shows the hero-choice screen.
play_to_hero_choice() {
    expect_screen title 01-title.png
    # The title screen is not the hero-choice screen: the comparison can tell.
    [ "$(differing 02-hero-boy.png)" -ge $((client_w * client_h / 50)) ] \
        || fail "the title screen also passes for the hero-choice screen"
    # at prints "X Y", split on purpose into xdotool's two arguments.
    # shellcheck disable=SC2046
    xdotool mousemove $(at index.batdau "$client_x" "$client_y") click 1
    expect_screen hero 02-hero-boy.png
}
