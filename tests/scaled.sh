#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program on a virtual X display whose desktop scales its
# screen as a desktop's settings do, through the Xft.dpi resource, with no
# window manager.
#   scaled.sh DPI EXPECTED_SCALE PROGRAM...   (DPI "unset": no resource)
set -eu
dpi=$1 scale=$2
shift 2
for tool in Xvfb xprop; do
    command -v "$tool" >/dev/null || { echo "missing $tool"; exit 1; }
done
# Large enough for the main window at twice its size and its place; the
# resource set below must outlive xprop, the last client until the test.
exec 3< <(Xvfb -displayfd 1 -screen 0 2800x1400x24 -nolisten tcp -noreset 2>/dev/null)
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
read -r -t 20 display <&3 || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$display"
if [ "$dpi" != unset ]; then
    xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	$dpi
"
fi
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING QT_USE_PHYSICAL_DPI
EXPECTED_SCALE=$scale QT_QPA_PLATFORM=xcb "$@"
