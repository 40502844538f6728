#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The version is written once, in project() of the top CMakeLists.txt; this
# checks that every program's --version and every file that carries a
# version say the same.
#   version.sh VERSION SOURCE-DIR GAME ASSETCHECK CLASSFOLDER-TOOL
set -u
version=$1
source=$2
shift 2

failures=0
checked=0
agrees() { # what, the version it shows
    checked=$((checked + 1))
    if [ "$2" = "$version" ]; then
        echo "ok: $1 says $version"
    else
        echo "FAIL: $1 says '$2', not $version"
        failures=$((failures + 1))
    fi
}

for program in "$@"; do
    name=$(basename "$program")
    shown=$(QT_QPA_PLATFORM=offscreen "$program" --version)
    case $shown in
        "$name "*) agrees "$name --version" "${shown#"$name "}" ;;
        *) agrees "$name --version" "$shown" ;;
    esac
done

# The upstream part of the Debian changelog's newest version (before the
# last hyphen, the Debian revision), and the newest release of the AppStream
# data with the tag its screenshots are published under.
agrees "the upstream version in debian/changelog" \
    "$(sed -n '1s/^hoclaptrinh (\(.*\)-[^-)]*).*/\1/p' "$source/debian/changelog")"
metainfo=$source/packaging/io.github.hoclaptrinh.hoclaptrinh.metainfo.xml
agrees "the newest release in the AppStream data" \
    "$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)"
tags=$(grep -o 'hoclaptrinh/v[^/]*/' "$metainfo" | sed 's|hoclaptrinh/v\([^/]*\)/|\1|')
[ -n "$tags" ] || { echo "FAIL: no screenshot address in the AppStream data"; exit 1; }
while read -r tag; do
    agrees "a screenshot address in the AppStream data" "$tag"
done <<<"$tags"

# The newest entry of NEWS, which says what each version brought, and its
# date, which is the AppStream release's.
news=$(sed -n 's/^\([0-9][0-9.]*\) (\([0-9-]*\))$/\1 \2/p' "$source/NEWS" | head -n 1)
agrees "the newest entry of NEWS" "${news% *}"
released=$(sed -n 's/.*<release version="[^"]*" date="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
checked=$((checked + 1))
if [ -n "$released" ] && [ "${news#* }" = "$released" ]; then
    echo "ok: NEWS and the AppStream data date the release $released"
else
    echo "FAIL: NEWS dates the newest release '${news#* }', the AppStream data '$released'"
    failures=$((failures + 1))
fi

# The footer of each manual page: .TH NAME SECTION DATE "hoclaptrinh VERSION";
# build folders are left out, dh's obj-ARCH too.
pages=$(find "$source" \( -name 'build*' -o -name 'obj-*' \) -prune -o -type f -name '*.[16]' -print | sort)
[ -n "$pages" ] || { echo "FAIL: no manual page in $source"; exit 1; }
while read -r page; do
    agrees "${page#"$source/"}" "$(sed -n 's/^\.TH .* "hoclaptrinh \([^"]*\)".*/\1/p' "$page")"
done <<<"$pages"

echo "$checked places checked"
[ "$failures" -eq 0 ] || { echo "$failures place(s) disagree"; exit 1; }
