#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the game and starts it in assets/.
set -eu
cd "$(dirname "$0")"
tools/install-deps.sh
cmake -S . -B build-game -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build-game --target hoclaptrinh assetcheck
cd assets
exec ../build-game/app/hoclaptrinh
