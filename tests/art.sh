#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws every picture of the game into a temporary folder and compares the
# result, byte for byte, with the pictures committed in the source folder:
#   art.sh ARTGEN SOURCE_DIR
# Glyphs and PNG files come out of the fonts and libraries of the machine, so
# the bytes can only match where those are the ones the committed pictures
# were drawn with (resources/drawing-stack.txt). Elsewhere the comparison
# cannot be made, and the test says so and is skipped (exit 77).
set -euo pipefail
artgen=$1
source=$2
here=$(cd "$(dirname "$0")" && pwd)
drawn=$(mktemp -d)
trap 'rm -rf "$drawn"' EXIT

"$here/../tools/artgen/drawing-stack.sh" "$artgen" "$drawn/drawing-stack.txt"
if ! diff "$source/resources/drawing-stack.txt" "$drawn/drawing-stack.txt" > "$drawn/stack.diff"; then
    echo "The committed pictures were drawn with other fonts or libraries (<) than this machine has (>):"
    cat "$drawn/stack.diff"
    echo "so they cannot be compared byte for byte here."
    exit 77
fi

mkdir "$drawn/pictures"
"$artgen" "$drawn/pictures"

list() {
    (cd "$1" && find resources -maxdepth 1 -type f \( -name '*.bmp' -o -name '*.png' -o -name '*.ico' \) &&
        find resources/icon assets/img assets/data -type f) | LC_ALL=C sort
}

status=0
if [[ -z $(list "$drawn/pictures") ]]; then
    echo "artgen drew no pictures"
    status=1
fi
if ! diff <(list "$source") <(list "$drawn/pictures") > "$drawn/files.diff"; then
    echo "The committed pictures (<) and the drawn ones (>) are not the same files:"
    cat "$drawn/files.diff"
    status=1
fi
while read -r file; do
    if [[ -f "$source/$file" ]] && ! cmp -s "$source/$file" "$drawn/pictures/$file"; then
        echo "$file differs from what artgen draws"
        status=1
    fi
done < <(list "$drawn/pictures")

if [[ $status -ne 0 ]]; then
    echo "Run 'cmake --build build --target art' and commit the pictures, or find what changed the drawing."
else
    echo "All $(list "$drawn/pictures" | wc -l) files are the committed bytes."
fi
exit $status
