#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes hoclaptrinh-<version>-windows-x64.zip: the game, the asset checker
# and the class-folder tool (a window, and the same for the command prompt)
# as Windows programs with Qt and the C++ run-time linked in, the pictures,
# the hero profile, the licence, the licences of every part linked in
# (licences/) and a Vietnamese read-me; and from the same files the
# installer hoclaptrinh-<version>-windows-x64-setup.exe. Builds the static
# Qt for Windows first when it is not in the cache yet (12 to 17 minutes on
# two processors).
#   tools/windows/make-zip.sh              build and make the zip
#   tools/windows/make-zip.sh --test       and run the test suite under Wine
#   tools/windows/make-zip.sh --programs   build only the programs the zip holds
# Beside the zip and the installer it makes their complete source,
# hoclaptrinh-<version>-windows-source.tar.xz (make-source.sh), from a git
# checkout.
# BUILD_DIR (default build-windows/) is the build folder; BUILD_JOBS sets the
# build's jobs, by default one a processor. The zip and the installer are
# the same bytes whenever they are made from the same source, whatever the
# build folder, time, time zone, locale or umask: every time in them is
# SOURCE_DATE_EPOCH, by default the time of the checked-out commit.
# check-reproducible.sh checks it.
set -euo pipefail
export LC_ALL=C.UTF-8 TZ=UTC0
umask 022

here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
build=${BUILD_DIR:-$source_dir/build-windows}
run_tests=false
targets=()
case ${1:-} in
    --test) run_tests=true ;;
    --programs) targets=(--target hoclaptrinh assetcheck classfolder classfolderconsole) ;;
esac

"$source_dir/tools/install-deps.sh" --windows >&2
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    if git -C "$source_dir" rev-parse --git-dir >/dev/null 2>&1; then
        SOURCE_DATE_EPOCH=$(git -C "$source_dir" log -1 --format=%ct)
    else
        # An unpacked source bundle: its files all carry the commit's time.
        SOURCE_DATE_EPOCH=$(find "$source_dir" -type f -printf '%T@\n' | sort -n | tail -n1 | cut -d. -f1)
    fi
fi
export SOURCE_DATE_EPOCH
echo "SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH"
"$here/build-qt.sh" >&2
qt=$("$here/build-qt.sh" --print)
echo "Qt for Windows: $qt"

cmake -G Ninja -S "$source_dir" -B "$build" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$here/hoclaptrinh-windows.cmake" \
    -DCMAKE_PREFIX_PATH="$qt"
# rcc writes SOURCE_DATE_EPOCH into the resources it compiles, a change
# Ninja does not see: the resources of another time are compiled again.
if [ "$(cat "$build/source-date-epoch" 2>/dev/null)" != "$SOURCE_DATE_EPOCH" ]; then
    find "$build" -path '*/.rcc/qrc_*.cpp' -delete
    echo "$SOURCE_DATE_EPOCH" >"$build/source-date-epoch"
fi
cmake --build "$build" --parallel "${BUILD_JOBS:-$(nproc)}" "${targets[@]}"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name=hoclaptrinh-$version-windows-x64
stage=$build/zip/$name
rm -rf "$build/zip"
mkdir -p "$stage"
cp "$build/hoclaptrinh.exe" "$stage/hoclaptrinh.exe"
cp "$build/hoclaptrinh-assetcheck.exe" "$build/hoclaptrinh-lop.exe" "$build/hoclaptrinh-lop.com" "$stage/"
x86_64-w64-mingw32-strip "$stage"/*.exe "$stage"/*.com
cp -r "$source_dir/assets/img" "$source_dir/assets/data" "$stage/"
if [ -f "$source_dir/LICENSE" ]; then
    licence=$source_dir/LICENSE
else
    licence=/usr/share/common-licenses/GPL-3
fi
# Notepad on older Windows needs the byte order mark and CR LF line ends.
to_windows_text() { printf '\xef\xbb\xbf'; sed -e 's/$/\r/' "$1"; }
to_windows_text "$licence" >"$stage/LICENSE.txt"
sed "s/@VERSION@/$version/" "$here/HUONG-DAN.txt" >"$build/HUONG-DAN.txt"
to_windows_text "$build/HUONG-DAN.txt" >"$stage/HUONG-DAN.txt"
"$here/make-licences.sh" "$build/licences" "$licence" "$version"
mkdir "$stage/licences"
for file in "$build"/licences/*.txt; do
    to_windows_text "$file" >"$stage/licences/$(basename "$file")"
done

# Explorer's "Extract All" proposes a folder named after the zip: the files
# lie at the top of the zip, so that folder holds the game itself. The zip
# keeps no owner, and names in byte order, each with the same time.
find "$stage" -type d -exec chmod 755 {} + -o -type f -exec chmod 644 {} +
chmod 755 "$stage"/*.exe "$stage"/*.com
find "$stage" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
zip_file=$build/$name.zip
rm -f "$zip_file"
(cd "$stage" && find . -mindepth 1 -printf '%P\n' | sort | zip -q -X -@ "$zip_file")
echo "Made $zip_file"
installer=$build/$name-setup.exe
"$here/make-installer.sh" "$stage" "$version" "$source_dir/resources/hoclaptrinh.ico" "$installer"
echo "Made $installer"
source_bundle=$build/hoclaptrinh-$version-windows-source.tar.xz
if git -C "$source_dir" rev-parse --git-dir >/dev/null 2>&1; then
    "$here/make-source.sh" "$source_dir" "$version" "$source_bundle"
    echo "Made $source_bundle"
else
    echo "Not a git checkout: the source bundle is made from one only."
fi

if $run_tests; then
    "$here/wine-suite.sh" "$build"
fi
