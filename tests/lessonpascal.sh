#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program on the lesson's chalkboard is real Pascal: Free Pascal compiles
# it, as drawn and with the ";" before "end" left out (which the picture says
# may be done), and each prints exactly what the picture's console box shows.
# The box's text must be plain ASCII: a Vietnamese Windows console shows Free
# Pascal's accented letters garbled, unless the program sets
# {$codepage UTF8}, which the lesson's first program does not.
# Without fpc the test is skipped (exit 77).
#   lessonpascal.sh ARTGEN
set -euo pipefail
artgen=$1
fpc=$(command -v fpc) || { echo "no Free Pascal compiler (fpc) here: the lesson's program cannot be compiled"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$artgen" --lesson-program >"$work/drawn.pas"
"$artgen" --lesson-output >"$work/expected.txt"
[ -s "$work/drawn.pas" ] || { echo "FAIL: artgen gave no program"; exit 1; }
if LC_ALL=C grep -n '[^ -~]' "$work/expected.txt"; then
    echo "FAIL: the console box shows letters beyond ASCII, which the program prints garbled in a Windows console"
    exit 1
fi
# The same program with the last ";" before "end." taken out.
awk '{ lines[NR] = $0 } /^[[:space:]]*end\.[[:space:]]*$/ { last = NR }
     END { for (i = 1; i <= NR; i++) { if (i == last - 1) sub(/;[[:space:]]*$/, "", lines[i]); print lines[i] } }' \
    "$work/drawn.pas" >"$work/nosemicolon.pas"
cmp -s "$work/drawn.pas" "$work/nosemicolon.pas" && { echo "FAIL: the drawn program has no ';' before its end"; exit 1; }

checked=0
for variant in drawn nosemicolon; do
    mkdir "$work/$variant"
    if ! "$fpc" -v0 -FE"$work/$variant" -o"$work/$variant/program" "$work/$variant.pas" >"$work/$variant/fpc.log" 2>&1; then
        echo "FAIL: Free Pascal does not compile the $variant program:"
        cat "$work/$variant.pas" "$work/$variant/fpc.log"
        exit 1
    fi
    "$work/$variant/program" >"$work/$variant/out.txt"
    if ! cmp -s "$work/expected.txt" "$work/$variant/out.txt"; then
        echo "FAIL: the $variant program prints what the console box does not show:"
        diff "$work/expected.txt" "$work/$variant/out.txt" || true
        exit 1
    fi
    checked=$((checked + 1))
done
echo "ok: $checked programs ($("$fpc" -iV)) print \"$(cat "$work/expected.txt")\" as the console box shows"
