#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes a release of a commit (HEAD when none is named) in dist/, from a
# clean checkout of that commit in a temporary folder, so that no edit and
# no build folder of this tree reaches it:
#   hoclaptrinh-VERSION.tar.xz                     the source: the commit's files
#   hoclaptrinh_VERSION-1.dsc, hoclaptrinh_VERSION.orig.tar.xz (the same
#   bytes as the source), hoclaptrinh_VERSION-1.debian.tar.xz
#                                                  the Debian source package
#   debian-12/ and debian-13/: hoclaptrinh_VERSION-1_amd64.deb, built from the
#   source package in a clean minimal system of each, as a build daemon does
#   hoclaptrinh-VERSION-windows-x64.zip, hoclaptrinh-VERSION-windows-x64-setup.exe
#   and hoclaptrinh-VERSION-windows-source.tar.xz, everything they are made of
#   SHA256SUMS                                     over all of them
# Every time stamp comes from the commit (SOURCE_DATE_EPOCH), so a second run,
# in another folder, at another time, by another user, gives the same
# SHA256SUMS. The Debian builds run the test suite and the Windows programs
# are tested under Wine, unless DEB_BUILD_OPTIONS holds nocheck.
#   tools/release.sh [COMMIT]
#   DIST_DIR=/elsewhere tools/release.sh v1.0
# Needs root or sudo for the clean Debian systems (debootstrap, chroot).
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
commit=$(git -C "$repo" rev-parse --verify "${1:-HEAD}^{commit}")
dist=${DIST_DIR:-$repo/dist}

work=$(mktemp -d "${TMPDIR:-/tmp}/hoclaptrinh-release.XXXXXX")
trap 'rm -rf "$work"' EXIT
git clone --quiet --no-local --no-checkout "$repo" "$work/src"
git -C "$work/src" checkout --quiet --detach "$commit"
src=$work/src
SOURCE_DATE_EPOCH=$(git -C "$src" log -1 --format=%ct)
export SOURCE_DATE_EPOCH
version=$(sed -n 's/^project(hoclaptrinh VERSION \([^ ]*\) .*/\1/p' "$src/CMakeLists.txt")
[ -n "$version" ] || { echo "release.sh: no version in project() of CMakeLists.txt" >&2; exit 1; }
echo "release.sh: hoclaptrinh $version from commit $commit into $dist"

# dist/ is made anew; a folder that holds anything but an earlier release
# is somebody's, and stays as it is.
if [ -d "$dist" ] && [ -n "$(ls -A "$dist")" ] && [ ! -f "$dist/SHA256SUMS" ]; then
    echo "release.sh: $dist holds other files than a release; name an empty or new folder in DIST_DIR" >&2
    exit 1
fi
rm -rf "$dist"
mkdir -p "$dist"
dsc=$("$src/tools/source-package.sh" "$dist")
cp "$dist/hoclaptrinh_$version.orig.tar.xz" "$dist/hoclaptrinh-$version.tar.xz"
# Only the packages: the .buildinfo and .changes of a build record when and
# where it ran.
check=()
[[ " ${DEB_BUILD_OPTIONS:-} " == *" nocheck "* ]] && check=(--no-check)
for suite in bookworm:debian-12 trixie:debian-13; do
    "$src/tools/debian-package.sh" "${suite%:*}" "$work/${suite#*:}" "${check[@]}" "$dsc"
    mkdir -p "$dist/${suite#*:}"
    cp "$work/${suite#*:}/hoclaptrinh_$version-1_amd64.deb" "$dist/${suite#*:}/"
done

windows_test=(--test)
[ ${#check[@]} -eq 0 ] || windows_test=()
BUILD_DIR=$work/build-windows "$src/tools/windows/make-zip.sh" "${windows_test[@]}"
for file in "hoclaptrinh-$version-windows-x64.zip" "hoclaptrinh-$version-windows-x64-setup.exe" \
            "hoclaptrinh-$version-windows-source.tar.xz"; do
    cp "$work/build-windows/$file" "$dist/"
done

(cd "$dist" && find . -type f -printf '%P\n' | LC_ALL=C sort | xargs -d '\n' sha256sum) >"$work/SHA256SUMS"
mv "$work/SHA256SUMS" "$dist/SHA256SUMS"
echo "release.sh: made in $dist:"
cat "$dist/SHA256SUMS"
