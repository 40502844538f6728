#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures a build folder with warnings as errors, builds it and runs its
# test suite headless: the test steps of run-tests.sh. Later CMake
# arguments win over the defaults here (-DCMAKE_BUILD_TYPE=Debug).
#   tools/build-and-test.sh BUILD-DIR [CMAKE-ARGUMENT...]
set -euo pipefail
build=$1
shift
cd "$(dirname "$0")/.."
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON "$@"
cmake --build "$build"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure
