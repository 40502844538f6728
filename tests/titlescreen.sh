# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What launch.sh and classfolder-game.sh share, sourced by them: a virtual X
# display, the game's designed places printed by gamelayout, and the wait
# for the main window to show a title picture. A temporary folder ($work)
# is removed at exit with every process in $pids. The sourcing script sets
# gamelayout (the program) and button (the start button's picture).
: "${gamelayout:?the sourcing script names gamelayout}" "${button:?the sourcing script names the picture of the start button}"
for program in Xvfb xwininfo import compare convert identify; do
    command -v "$program" >/dev/null || { echo "missing $program"; exit 1; }
done

work=$(mktemp -d)
pids=()
stop() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap stop EXIT
fail() { echo "FAIL: $*"; exit 1; }

# shellcheck source=tools/layout/gamelayout.sh
source "$(dirname "${BASH_SOURCE[0]}")/../tools/layout/gamelayout.sh"
read_layout "$gamelayout"

exec 3< <(Xvfb -displayfd 1 -screen 0 1400x800x24 -nolisten tcp -noreset 2>/dev/null)
pids+=($!)
read -r -t 20 display <&3 || fail "Xvfb did not start"
export DISPLAY=":$display"
unset QT_QPA_PLATFORM

# The part of a picture that the main window's client area shows: the
# background lies at index.background ("0,-1": from the picture's row 1).
client_part() {
    local x y
    IFS=, read -r x y <<<"$(designed index.background)"
    convert "$1" -crop "$(designed index.client)+$((-x))+$((-y))" +repage "$2"
}

# Waits up to 20 seconds for the main window to be shown; its xwininfo is
# then in $info. The window exists and has its name a moment before it is
# mapped, so the wait is for the map, not only for the window.
shown() {
    local deadline=$((SECONDS + 20))
    while [ "$SECONDS" -lt "$deadline" ]; do
        info=$(xwininfo -name index 2>/dev/null || true)
        grep -q 'Map State: IsViewable' <<<"$info" && return 0
        sleep 0.1
    done
    return 1
}

# Waits up to 20 seconds for the shown main window to show the client part
# of the picture, but where the start button covers it; what it shows is
# then in $work/seen.png. Sets covered (the button's pixels) and differing
# (the pixels that differ, as compare counts them).
shows_title() {
    client_part "$1" "$work/expected.png"
    covered=$(identify -format '%[fx:w*h]' "$button")
    differing=""
    local deadline=$((SECONDS + 20))
    while [ "$SECONDS" -lt "$deadline" ]; do
        import -window index "$work/seen.png" 2>/dev/null || true
        if [ -f "$work/seen.png" ]; then
            differing=$(compare -metric AE "$work/seen.png" "$work/expected.png" null: 2>&1 || true)
            [ "${differing%% *}" -le "$covered" ] 2>/dev/null && return 0
        fi
        sleep 0.1
    done
    return 1
}
