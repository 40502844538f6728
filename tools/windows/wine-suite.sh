#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the Windows test suite of a build made by make-zip.sh under Wine.
#   tools/windows/wine-suite.sh [BUILD_DIR]
# BUILD_DIR is build-windows/ by default; BUILD_JOBS sets how many tests
# run at a time, by default one a processor.
set -euo pipefail
build=${1:-$(cd "$(dirname "$0")/../.." && pwd)/build-windows}
# A first start of Wine sets up its prefix; tests started in parallel
# would otherwise each try.
WINEDEBUG=-all wineboot --init >/dev/null 2>&1 || true
ctest --test-dir "$build" --output-on-failure --parallel "${BUILD_JOBS:-$(nproc)}"
