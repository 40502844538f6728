#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints what the drawn pictures depend on besides the art generator itself:
# the Qt version and the font files it draws with, and the versions of the
# libraries that draw glyphs and write PNG files, as this machine has them
# (upstream versions: a distribution's security fixes leave the drawing alone).
# The pictures are the same byte for byte wherever this prints the same.
#   drawing-stack.sh ARTGEN [FILE]   (to FILE instead of standard output)
set -euo pipefail
[ $# -eq 2 ] && exec >"$2"
"$1" --stack
for package in libqt6gui6 libfreetype6 libharfbuzz0b libpng16-16 zlib1g; do
    version=$(dpkg-query -W -f='${Version}' "$package" 2>/dev/null || echo unknown)
    version=${version#*:}
    echo "$package ${version%-*}"
done
