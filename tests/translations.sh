#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The teachers' programs are Vietnamese by default: every text of their
# sources has a Vietnamese translation. lupdate reads the sources into a
# copy of the translation file, as the build's update would, and no text
# may then lack its translation. Qt's own texts, which have no sources here,
# are checked as the file holds them.
#   translations.sh LUPDATE FILE.ts [SOURCE...]
set -eu
lupdate=$1
ts=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$ts" "$work/copy.ts"
if [ "$#" -gt 0 ]; then
    "$lupdate" -silent -locations none -no-obsolete "$@" -ts "$work/copy.ts"
fi
count=$(grep -c '<source>' "$work/copy.ts" || true)
[ "$count" -gt 0 ] || { echo "FAIL: no text found in ${*:-$ts}"; exit 1; }
missing=$(grep -n -E 'type="unfinished"|<translation></translation>|<translation/>' "$work/copy.ts" || true)
if [ -n "$missing" ]; then
    echo "FAIL: texts of $(basename "$ts") without a Vietnamese translation:"
    grep -B3 -E 'type="unfinished"|<translation></translation>|<translation/>' "$work/copy.ts" | grep '<source>' || true
    exit 1
fi
echo "ok: all $count texts of $(basename "$ts") are translated"
