#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that Qt for Windows itself comes out the same bytes when it is
# built twice, and so do the zip, the installer and their source made with
# each: the Qt of the cache (built by build-qt.sh first if it is missing)
# against a second build from the same Debian source package, later, in a
# cache of its own whose folder has another name and length, with another
# umask, locale and time zone; then the game's programs packed with each.
# Every file of the two Qt installations is compared; a text file may
# differ only by the cache folder in which Qt was built and installed,
# which Qt's CMake and qmake files name. When bytes differ, diffoscope shows where. Not run by run-tests.sh:
# a Qt build takes about 8 minutes on fifteen processors and 15 on two.
#   tools/windows/check-qt-reproducible.sh
# QT_BUILD_JOBS and BUILD_JOBS set the jobs, as for make-zip.sh.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
"$source_dir/tools/install-deps.sh" --windows >&2

work=$(mktemp -d /var/tmp/hoclaptrinh-qt-twice.XXXXXX)
trap 'rm -rf "$work"' EXIT
# Both builds from one clean checkout of HEAD: an edit or a commit made
# meanwhile changes neither the source bundle nor SOURCE_DATE_EPOCH.
git clone --quiet --no-local "$source_dir" "$work/src"
here=$work/src/tools/windows
second_cache=$work/the-second-qt-build-in-a-folder-with-a-longer-name
# Debian's Qt source package, downloaded once and checked by qt-source.sh in
# the second cache too.
dsc=$("$here/qt-source.sh")
mkdir -p "$second_cache/hoclaptrinh"
cp -r "$(dirname "$dsc")" "$second_cache/hoclaptrinh/"

build() { # build folder, [cache folder]
    local start
    start=$(date +%s)
    env ${2:+XDG_CACHE_HOME=$2} BUILD_DIR="$1" CCACHE_DISABLE=1 "$here/make-zip.sh" --programs \
        >"$1.log" 2>&1 || { tail -n 40 "$1.log"; echo "FAIL: the build in $1 failed"; exit 1; }
    echo "Qt and the programs built in $(( ($(date +%s) - start) / 60 )) min in $1"
}
first=$work/1
second=$work/2
(umask 022; TZ=UTC0 LANG=C.UTF-8 build "$first")
(umask 077; TZ=Asia/Ho_Chi_Minh LANG=vi_VN.UTF-8 build "$second" "$second_cache")

qt_first=$("$here/build-qt.sh" --print)
qt_second=$(XDG_CACHE_HOME=$second_cache "$here/build-qt.sh" --print)
[ "$qt_first" != "$qt_second" ] || { echo "FAIL: both builds used $qt_first"; exit 1; }
cache_first=$(dirname "$qt_first")
cache_second=$(dirname "$qt_second")
differ=0
show() { # two files
    if command -v diffoscope >/dev/null; then
        diffoscope --text - --max-report-size 200000 --timeout 300 "$1" "$2" || true
    else
        cmp -l "$1" "$2" | head -n 20 || true
    fi
}
listing() { (cd "$1" && find . -printf '%y %P\n' | LC_ALL=C sort); }
if ! diff <(listing "$qt_first") <(listing "$qt_second") >"$work/listing.diff"; then
    echo "FAIL: the two Qt installations do not hold the same files:"
    head -n 40 "$work/listing.diff"
    differ=$((differ + 1))
fi
same=0 named=0
while read -r file; do
    a=$qt_first/$file b=$qt_second/$file
    [ -f "$b" ] || continue
    if cmp -s "$a" "$b"; then
        same=$((same + 1))
    # target_qt.conf, for qmake, also names the host's /usr relative to it.
    elif grep -Iq . "$a" && cmp -s <(sed -e "s|$cache_first|CACHE|g" -e 's|^HostPrefix=.*|HostPrefix=|' "$a") \
                                   <(sed -e "s|$cache_second|CACHE|g" -e 's|^HostPrefix=.*|HostPrefix=|' "$b"); then
        named=$((named + 1))
    else
        echo "FAIL: Qt's $file differs between the two builds:"
        show "$a" "$b"
        differ=$((differ + 1))
    fi
done < <(cd "$qt_first" && find . -type f -printf '%P\n' | LC_ALL=C sort)
echo "Qt for Windows: $same files the same bytes, $named text files that differ only by naming the folder Qt was built and installed in"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$first/CMakeCache.txt")
for file in "hoclaptrinh-$version-windows-x64.zip" "hoclaptrinh-$version-windows-x64-setup.exe" \
            "hoclaptrinh-$version-windows-source.tar.xz"; do
    if cmp -s "$first/$file" "$second/$file"; then
        echo "ok: $file is the same bytes with either Qt"
    else
        echo "FAIL: $file differs between the two builds:"
        show "$first/$file" "$second/$file"
        differ=$((differ + 1))
    fi
done
[ "$differ" -eq 0 ] || { echo "$differ differences"; exit 1; }
echo "Qt for Windows and what is made with it are the same bytes when built twice"
