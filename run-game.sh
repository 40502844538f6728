#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the game and starts it in assets/.
set -eu
cd "$(dirname "$0")"
# Without a desktop the game has nowhere to show its window: say so before
# installing or building anything.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "run-game.sh: the game needs a graphical session (a desktop, or DISPLAY or WAYLAND_DISPLAY set); there is none here." >&2
    exit 1
fi
tools/install-deps.sh
cmake -S . -B build-game -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build-game --target hoclaptrinh assetcheck
cd assets
exec ../build-game/app/hoclaptrinh
