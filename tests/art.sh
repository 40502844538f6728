#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws every picture of the game into a temporary folder and compares the
# result, byte for byte, with the pictures committed in the source folder:
#   art.sh ARTGEN SOURCE_DIR
set -euo pipefail
artgen=$1
source=$2
drawn=$(mktemp -d)
trap 'rm -rf "$drawn"' EXIT

"$artgen" "$drawn"

list() {
    (cd "$1" && find resources -maxdepth 1 -type f \( -name '*.bmp' -o -name '*.png' -o -name '*.ico' \) &&
        find resources/icon assets/img assets/data -type f) | LC_ALL=C sort
}

status=0
if ! diff <(list "$source") <(list "$drawn") > "$drawn/files.diff"; then
    echo "The committed pictures (<) and the drawn ones (>) are not the same files:"
    cat "$drawn/files.diff"
    status=1
fi
while read -r file; do
    if [[ -f "$source/$file" ]] && ! cmp -s "$source/$file" "$drawn/$file"; then
        echo "$file differs from what artgen draws"
        status=1
    fi
done < <(list "$drawn")

if [[ $status -ne 0 ]]; then
    echo "Run 'cmake --build build --target art' and commit the pictures, or find what changed the drawing."
else
    echo "All $(list "$drawn" | wc -l) files are the committed bytes."
fi
exit $status
