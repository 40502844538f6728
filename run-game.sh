#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it in assets/.
set -eu
cd "$(dirname "$0")"
tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build --target hoclaptrinh
cd assets
exec ../build/app/hoclaptrinh
