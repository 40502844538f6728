#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that the Windows zip, installer and source bundle are the same
# bytes when made again from the same source: builds the programs a second
# time, without ccache, in a build folder of another name and length, with
# another umask, locale and time zone, at a later time, reusing only the
# cached Qt, and compares with what make-zip.sh made in BUILD_DIR (default
# build-windows/). When they differ, diffoscope shows where.
#   tools/windows/check-reproducible.sh
# BUILD_JOBS sets the second build's jobs.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
first=$(cd "${BUILD_DIR:-$source_dir/build-windows}" && pwd)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$first/CMakeCache.txt")
files=(
    "hoclaptrinh-$version-windows-x64.zip"
    "hoclaptrinh-$version-windows-x64-setup.exe"
    "hoclaptrinh-$version-windows-source.tar.xz"
)
for file in "${files[@]}"; do
    [ -f "$first/$file" ] || { echo "FAIL: no $first/$file: run tools/windows/make-zip.sh first"; exit 1; }
done

work=$(mktemp -d /tmp/hoclaptrinh-again-XXXXXX)
trap 'rm -rf "$work"' EXIT
second=$work/a-second-build-folder-with-a-longer-name
start=$(date +%s)
(
    umask 077
    export TZ=Pacific/Kiritimati LANG=vi_VN.UTF-8 LC_ALL=C CCACHE_DISABLE=1 BUILD_DIR=$second
    "$here/make-zip.sh" --programs
) >"$work/second.log" 2>&1 || { cat "$work/second.log"; echo "FAIL: the second build failed"; exit 1; }
echo "Second build and packing in $(( $(date +%s) - start )) s"

differ=0
for file in "${files[@]}"; do
    if cmp -s "$first/$file" "$second/$file"; then
        echo "ok: $file is the same bytes ($(stat -c %s "$first/$file") bytes)"
    else
        echo "FAIL: $file differs between $first and $second:"
        if command -v diffoscope >/dev/null; then
            # Disassembling the programs would take longer than the rest
            # of the suite: the section dumps already show where they differ.
            diffoscope --text - --max-report-size 400000 --timeout 600 \
                --exclude-command '(^|/)[a-z0-9_-]*objdump .*disassemble' \
                "$first/$file" "$second/$file" || true
        else
            cmp -l "$first/$file" "$second/$file" | head -n 20 || true
        fi
        differ=$((differ + 1))
    fi
done
echo "${#files[@]} files compared"
[ "$differ" -eq 0 ] || { echo "$differ of ${#files[@]} files differ"; exit 1; }
