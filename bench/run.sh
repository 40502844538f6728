#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds a Release tree and measures the game against plain Qt: start-up
# against its floor (a bare window reading the pictures start-up must
# read), to the map and to the first paint, with where the time goes, and
# on X as a person sees it, to the server's map of the window; peak memory
# against a bare window program, a hover swap and the game's own bitmap
# decoder against a plain QImage load, 10,000 hover cycles, hostile files
# against honest ones, and the class-folder tool fitting a phone photo
# against loading it. Prints one line per figure: the measured ratio, its
# target and PASS or MISS. The measurements behind them go to
# build-bench/bench.log. Not part of the test run's pass/fail.
#   bench/run.sh              BENCH_PAIRS=41 bench/run.sh  (more start-ups)
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
root=$PWD
build=$root/build-bench
log=$build/bench.log

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target barewindow gamedriver launchbench mapwatch swapbench hoverbench readbench fitbench >/dev/null
: >"$log"
bench=$build/bench
pairs=${BENCH_PAIRS:-21}

cd "$root/assets"
export QT_QPA_PLATFORM=offscreen
echo "figure                                    measured   target    verdict"
"$bench/launchbench" start-up "$bench/barewindow" "$bench/gamedriver" "$pairs" 2>>"$log"

# On an X display too, when Xvfb is there: connecting to a display is part
# of every program's start-up. With a session bus, as every desktop session
# has: without one, the first question to the screen-reader bridge makes
# D-Bus start a bus of its own for the X display (a fork of dbus-launch,
# about 6 ms here), which the game asks as it names its controls, before
# its map, and the floor only after.
if command -v Xvfb >/dev/null && command -v dbus-run-session >/dev/null; then
    exec 3< <(Xvfb -displayfd 1 -screen 0 1400x800x24 -nolisten tcp -noreset 2>/dev/null)
    xvfb=$!
    if read -r -t 20 display <&3; then
        DISPLAY=":$display" QT_QPA_PLATFORM=xcb dbus-run-session -- \
            "$bench/launchbench" start-up "$bench/barewindow" "$bench/gamedriver" "$pairs" 2>>"$log"
        # And as a person sees it: the X server's map of the window, seen
        # from outside the programs.
        DISPLAY=":$display" QT_QPA_PLATFORM=xcb dbus-run-session -- \
            "$bench/mapwatch" "$bench/barewindow" "$bench/gamedriver" "$pairs" 2>>"$log"
    fi
    kill "$xvfb" 2>/dev/null || true
fi

"$bench/launchbench" memory "$bench/barewindow" "$bench/gamedriver" 2>>"$log"

# Each swap measurement is a process of its own, alternating swap and plain
# load, so that neither the allocator's state nor a busy moment of the
# machine favours one of them.
swaps=$build/swaps.csv
: >"$swaps"
rounds=9
# One picture of each size the game reads, as swapbench chooses them.
tags=$("$bench/swapbench" -datatags 2>>"$log")
pictures=$(echo "$tags" | awk '$2 == "swap" && $4 == "control" { print $3 }')
bitmaps=$(echo "$tags" | awk '$2 == "swap" && $4 == "decoder" { print $3 }')
for _ in $(seq "$rounds"); do
    for picture in $pictures; do
        for how in control QImage decoder; do
            echo "$tags" | grep -qxF "SwapBench swap $picture $how" || continue
            "$bench/swapbench" -csv "swap:$picture $how" 2>>"$log" | grep WalltimeMilliseconds >>"$swaps"
        done
    done
done
cat "$swaps" >>"$log"
medianOf() { grep -F "\"$1\"" "$swaps" | cut -d, -f4 | sort -g | sed -n "$(((rounds + 1) / 2))p"; }
for picture in $pictures; do
    awk -v picture="$picture" -v control="$(medianOf "$picture control")" -v plain="$(medianOf "$picture QImage")" \
        -v rounds="$rounds" 'BEGIN {
        ratio = control / plain
        printf "%-40s %6.2f x  <= %4.2f x  %-4s  median of %d: swap %.3f ms, QImage %.3f ms\n",
            "picture swap, " picture, ratio, 1.5, ratio <= 1.5 ? "PASS" : "MISS", rounds, control, plain
    }'
done
for picture in $bitmaps; do
    awk -v picture="$picture" -v ours="$(medianOf "$picture decoder")" -v plain="$(medianOf "$picture QImage")" \
        -v rounds="$rounds" 'BEGIN {
        ratio = ours / plain
        printf "%-40s %6.2f x  <= %4.2f x  %-4s  median of %d: ours %.3f ms, QImage %.3f ms\n",
            "bitmap decoder, " picture "  ours / Qt\047s", ratio, 1.0, ratio <= 1.0 ? "PASS" : "MISS", rounds, ours, plain
    }'
done

{
    "$bench/hoverbench"
    "$bench/readbench"
    "$bench/fitbench"
} 2>>"$log"
