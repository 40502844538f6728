#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the .dsc of Debian's source package of the Qt installed on this
# machine (qt6-base, the exact version of qt6-base-dev), which build-qt.sh
# builds the static Qt for Windows from and the Windows source bundle
# carries. The package's files (.dsc, .orig.tar.xz, .debian.tar.xz) are
# kept in the cache beside the built Qt, downloaded with apt-get source
# only when missing, and checked against the .dsc's checksums each time.
set -euo pipefail

qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)
if [ -z "$qt_version" ]; then
    echo "qt-source.sh: qt6-base-dev is not installed (run tools/install-deps.sh --windows)" >&2
    exit 1
fi
cache_root=${XDG_CACHE_HOME:-$HOME/.cache}/hoclaptrinh
folder=$cache_root/qt6-base-source-$qt_version
# The epoch, if any, is not part of the file name.
dsc=$folder/qt6-base_${qt_version#*:}.dsc

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

# apt-get source needs source entries; they are derived from the binary
# entries this machine already uses, so the same mirror and keys serve both.
enable_sources() {
    local list=/etc/apt/sources.list.d/hoclaptrinh-qt-source.sources
    local generated
    generated=$(mktemp)
    local file
    for file in /etc/apt/sources.list.d/*.sources; do
        { [ -e "$file" ] && [ "$file" != "$list" ]; } || continue
        awk '
            function flush() {
                if (types ~ /(^|[ \t])deb([ \t]|$)/ && uris != "")
                    printf "Types: deb-src\nURIs: %s\nSuites: %s\nComponents: %s\n%s\n", uris, suites, components, (signed != "" ? "Signed-By: " signed "\n" : "")
                types = uris = suites = components = signed = ""
            }
            /^[ \t]*#/ { next }
            /^[ \t]*$/ { flush(); next }
            {
                key = $1; sub(/:$/, "", key); value = $0; sub(/^[^:]*:[ \t]*/, "", value)
                if (key == "Types") types = value
                else if (key == "URIs") uris = value
                else if (key == "Suites") suites = value
                else if (key == "Components") components = value
                else if (key == "Signed-By") signed = value
            }
            END { flush() }
        ' "$file" >>"$generated"
    done
    local onelines=()
    [ -f /etc/apt/sources.list ] && onelines+=(/etc/apt/sources.list)
    for file in /etc/apt/sources.list.d/*.list; do
        [ -e "$file" ] && onelines+=("$file")
    done
    local oneline
    oneline=$(mktemp)
    if [ ${#onelines[@]} -gt 0 ]; then
        sed -n 's/^[ \t]*deb\([ \t]\)/deb-src\1/p' "${onelines[@]}" >"$oneline"
    fi
    if [ ! -s "$generated" ] && [ ! -s "$oneline" ]; then
        echo "qt-source.sh: found no apt source entries to derive source entries from" >&2
        exit 1
    fi
    echo "qt-source.sh: Debian's source of Qt needs apt source entries (deb-src). Adding them, made from"
    echo "this machine's own entries, and running apt-get update:"
    if [ -s "$generated" ]; then
        echo "== $list"
        cat "$generated"
    fi
    if [ -s "$oneline" ]; then
        echo "== ${list%.sources}.list"
        cat "$oneline"
    fi
    [ -s "$generated" ] && $sudo install -m 644 "$generated" "$list"
    [ -s "$oneline" ] && $sudo install -m 644 "$oneline" "${list%.sources}.list"
    rm -f "$generated" "$oneline"
    $sudo apt-get update -qq
}

# Every file the .dsc names, with the size and SHA-256 it gives.
verify() {
    local listed
    listed=$(awk '/^Checksums-Sha256:/ { inside = 1; next } inside && /^ / { print $1 "  " $3; next } { inside = 0 }' "$dsc")
    [ -n "$listed" ] || { echo "qt-source.sh: $dsc lists no files" >&2; return 1; }
    (cd "$folder" && sha256sum --quiet --strict -c <<<"$listed") >&2
}

mkdir -p "$cache_root"
exec 8>"$cache_root/qt6-base-source.lock"
flock 8
if [ ! -f "$dsc" ] || ! verify 2>/dev/null; then
    rm -rf "$folder"
    mkdir -p "$folder"
    if ! apt-cache showsrc qt6-base 2>/dev/null | grep -q "^Version: $qt_version\$"; then
        enable_sources >&2
    fi
    (cd "$folder" && apt-get source --download-only --only-source "qt6-base=$qt_version") >&2
fi
verify
echo "$dsc"
