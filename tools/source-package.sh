#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian source package (.dsc, .orig.tar.xz, .debian.tar.xz) in
# OUT_DIR from the given release tarball, or else from the files git tracks
# as they are in the working tree, edits included: every tracked file under
# hoclaptrinh-VERSION/, sorted, owned by 0, dated with the last commit, xz -9.
#   tools/source-package.sh OUT_DIR [hoclaptrinh-VERSION.tar.xz]
# Prints the path of the .dsc.
set -euo pipefail
# The modes of debian/ in the source package come from the unpacked files.
umask 022
out=$1
tarball=${2:-}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
version=$(sed -n 's/^project(hoclaptrinh VERSION \([^ )]*\).*/\1/p' "$source_dir/CMakeLists.txt")
[ -n "$version" ] || { echo "source-package.sh: no version in project() of CMakeLists.txt" >&2; exit 1; }
mkdir -p "$out"
out=$(readlink -f "$out")
orig=$out/hoclaptrinh_$version.orig.tar.xz

if [ -n "$tarball" ]; then
    cp "$tarball" "$orig"
else
    files=()
    while IFS= read -r -d '' file; do
        # A file deleted in the working tree but not yet in git is left out.
        [ -e "$source_dir/$file" ] || [ -L "$source_dir/$file" ] && files+=("$file")
    done < <(git -C "$source_dir" ls-files -z)
    [ ${#files[@]} -gt 0 ] || { echo "source-package.sh: git tracks no file in $source_dir" >&2; exit 1; }
    printf '%s\0' "${files[@]}" \
        | tar -C "$source_dir" --null -T - --sort=name --owner=0 --group=0 --numeric-owner \
              --mode=a+rX,go-w --mtime="@$(git -C "$source_dir" log -1 --format=%ct)" \
              --transform="s,^,hoclaptrinh-$version/," --format=gnu -cf - \
        | xz -9 -T1 >"$orig"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tar -C "$work" -xf "$orig"
[ -d "$work/hoclaptrinh-$version/debian" ] || { echo "source-package.sh: $orig has no debian/" >&2; exit 1; }
cp "$orig" "$work/"
(cd "$work" && dpkg-source --build "hoclaptrinh-$version" >"$work/dpkg-source.log" 2>&1) \
    || { cat "$work/dpkg-source.log" >&2; exit 1; }
dsc=$(cd "$work" && echo ./*.dsc)
dsc=${dsc#./}
[ -f "$work/$dsc" ] || { cat "$work/dpkg-source.log" >&2; exit 1; }
cp "$work/$dsc" "$work"/*.debian.tar.xz "$out/"
echo "$out/$dsc"
