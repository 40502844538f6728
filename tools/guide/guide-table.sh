#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The table of the game's files in the teachers' guide against the rows that
# guidetable makes from the game's file table: the rows under the table's
# heading (the line that starts with "Tệp" and two spaces), each a line that
# starts with img\ or data\. Fails, showing the difference, while they
# differ; with --write, writes the made rows into the guide instead.
#   guide-table.sh GUIDETABLE GUIDE [--write]
set -euo pipefail
guidetable=$1
guide=$2
write=${3:-}

heading=$(grep -m 1 '^Tệp  ' "$guide") || { echo "FAIL: $guide has no table heading"; exit 1; }
made=$("$guidetable" "$heading")
# The guide's lines: before the rows, the rows, after them.
split() {
    awk -v heading="$heading" -v part="$1" '
        state == 1 && !/^(img|data)\\/ { state = 2 }
        (part == "before" && state == 0) || (part == "rows" && state == 1) || (part == "after" && state == 2) { print }
        state == 0 && $0 == heading { state = 1 }
    ' "$guide"
}
rows=$(split rows)
if [ "$write" = --write ]; then
    { split before; echo "$made"; split after; } >"$guide.new"
    mv "$guide.new" "$guide"
    echo "wrote $(wc -l <<<"$made") rows into $guide"
    exit 0
fi
[ -n "$made" ] || { echo "FAIL: guidetable made no rows"; exit 1; }
if [ "$rows" != "$made" ]; then
    echo "FAIL: the table in $guide is not the game's file table (cmake --build build --target guide writes it):"
    diff <(echo "$rows") <(echo "$made") || true
    exit 1
fi
echo "ok: the $(wc -l <<<"$rows") rows of the table in $guide are those of the game's file table"
