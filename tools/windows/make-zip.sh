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
#   tools/windows/make-zip.sh           build and make the zip
#   tools/windows/make-zip.sh --test    and run the test suite under Wine
# BUILD_DIR (default build-windows/) is the build folder; BUILD_JOBS sets the
# build's jobs, by default one a processor.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
build=${BUILD_DIR:-$source_dir/build-windows}
run_tests=false
[ "${1:-}" = "--test" ] && run_tests=true

"$source_dir/tools/install-deps.sh" --windows >&2
"$here/build-qt.sh" >&2
qt=$("$here/build-qt.sh" --print)
echo "Qt for Windows: $qt"

cmake -G Ninja -S "$source_dir" -B "$build" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$here/hoclaptrinh-windows.cmake" \
    -DCMAKE_PREFIX_PATH="$qt"
cmake --build "$build" --parallel "${BUILD_JOBS:-$(nproc)}"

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
# lie at the top of the zip, so that folder holds the game itself.
zip_file=$build/$name.zip
rm -f "$zip_file"
(cd "$stage" && zip -q -r -X "$zip_file" .)
echo "Made $zip_file"
installer=$build/$name-setup.exe
"$here/make-installer.sh" "$stage" "$version" "$source_dir/resources/hoclaptrinh.ico" "$installer"
echo "Made $installer"

if $run_tests; then
    # A first start of Wine sets up its prefix; tests started in parallel
    # would otherwise each try.
    WINEDEBUG=-all wineboot --init >/dev/null 2>&1 || true
    ctest --test-dir "$build" --output-on-failure
fi
