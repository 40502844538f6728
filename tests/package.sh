#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Debian package that dpkg-buildpackage made from debian/, as
# Debian and the desktop would: lintian (pedantic and informational tags
# included), desktop-file-validate and appstreamcli find nothing to say;
# the package holds the program, the launcher, the menu entry, the
# software-centre data, the icons, the manual pages, the copyright and
# changelog and every picture and profile of assets/, nothing else; it
# depends on the packages of every library the program links and on the
# fonts; and the launcher starts the program in the folder it is given, in
# the current folder when that holds img and data, or else in the
# installed data folder. tools/debian-package.sh runs it on the package it
# builds, on the system it built it on.
#   package.sh DEB SOURCE_DIR
set -eu -o pipefail
deb=$(readlink -f "$1")
source=$2

id=io.github.hoclaptrinh.hoclaptrinh
work=$(readlink -f "$(mktemp -d)")
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

for tool in lintian:lintian desktop-file-validate:desktop-file-utils appstreamcli:appstream \
            dpkg-architecture:dpkg-dev dpkg-parsechangelog:dpkg-dev objdump:binutils man:man-db; do
    command -v "${tool%%:*}" >/dev/null \
        || fail "${tool%%:*} is missing (package ${tool#*:})"
done
[ -f "$deb" ] || fail "there is no package $1"

lintian --pedantic --info --fail-on none "$deb" >"$work/lintian.log" 2>&1 \
    || { cat "$work/lintian.log"; fail "lintian did not run"; }
if grep -Eq '^[EWIPX]: ' "$work/lintian.log"; then
    cat "$work/lintian.log"
    fail "lintian has something to say about the package"
fi

# A producer piped into grep -q may die of SIGPIPE, which pipefail would
# count as a failure: the checks read from variables instead.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = hoclaptrinh ] || fail "package name is '$(field Package)'"
[ "$(field Section)" = education ] || fail "section is '$(field Section)'"
maintainer=$(field Maintainer)
grep -Eqx '[^<]+ <[^@ ]+@[^> ]+>' <<<"$maintainer" || fail "maintainer: '$maintainer'"
description=$(field Description)
grep -q "Pascal" <<<"$description" || fail "description: $description"
version=$(field Version)
upstream_version=${version%-*}

program="usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/hoclaptrinh/hoclaptrinh"
expected=("$program" usr/bin/hoclaptrinh usr/bin/hoclaptrinh-assetcheck usr/bin/hoclaptrinh-lop
          "usr/share/applications/$id.desktop" "usr/share/applications/$id-lop.desktop"
          "usr/share/metainfo/$id.metainfo.xml"
          usr/share/man/man6/hoclaptrinh.6.gz usr/share/man/man1/hoclaptrinh-assetcheck.1.gz
          usr/share/man/man1/hoclaptrinh-lop.1.gz
          usr/share/doc/hoclaptrinh/copyright usr/share/doc/hoclaptrinh/changelog.Debian.gz
          usr/share/lintian/overrides/hoclaptrinh)
for size in 16 32 48 64 128 256; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/hoclaptrinh.png")
done
# The game's pictures and hero, which the loops below compare one by one.
assets=$(cd "$source/assets" && find img data -type f | LC_ALL=C sort)
[ -n "$assets" ] || fail "found no pictures or hero in $source/assets"
while IFS= read -r file; do
    expected+=("usr/share/hoclaptrinh/$file")
done <<<"$assets"

# dpkg-deb -c: permissions, owner, size, date, time, ./path
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $1, $6 }' | sort -k2 >"$work/contents"
diff <(printf '%s\n' "${expected[@]}" | sort) <(cut -d' ' -f2- "$work/contents") \
    || fail "the package holds other files than expected (< expected, > in the package)"
for file in "$program" usr/bin/hoclaptrinh usr/bin/hoclaptrinh-assetcheck usr/bin/hoclaptrinh-lop; do
    grep -q "^-rwxr-xr-x $file\$" "$work/contents" || fail "$file is not executable"
done

root="$work/root"
dpkg-deb -x "$deb" "$root"
while IFS= read -r file; do
    cmp -s "$source/assets/$file" "$root/usr/share/hoclaptrinh/$file" || fail "$file differs from assets/$file"
done <<<"$assets"

# Every library the program links must come from a package in Depends, as
# dpkg-shlibdeps works them out; the fonts are not linked and listed apart.
depends=$(field Depends)
depends_names=$(echo "$depends" | tr ',' '\n' | sed -E 's/^ *([^ ]+).*/\1/')
objdump -p "$root/$program" | awk '$1 == "NEEDED" { print $2 }' >"$work/needed"
[ -s "$work/needed" ] || fail "the program links no shared library"
ldconfig -p >"$work/ldconfig"
while IFS= read -r soname; do
    path=$(awk -v so="$soname" '$1 == so && /x86-64|x86_64/ { print $NF; exit }' "$work/ldconfig")
    [ -n "$path" ] || path=$(awk -v so="$soname" '$1 == so { print $NF; exit }' "$work/ldconfig")
    [ -n "$path" ] || fail "cannot find $soname on this system"
    owner=$(dpkg -S "$(readlink -f "$path")" 2>/dev/null || dpkg -S "$path") || fail "no package owns $path"
    owner=${owner%%:*}
    grep -qx "$owner" <<<"$depends_names" || fail "Depends lacks $owner (for $soname): $depends"
done <"$work/needed"
# Debian 13 names the core library libqt6core6t64 (the 64-bit time_t move).
for package in libqt6core6 libqt6gui6 libqt6widgets6; do
    grep -Eqx " *$package(t64)? \(>= [0-9.]+\)" <<<"${depends//,/$'\n'}" \
        || fail "Depends lacks a versioned $package: $depends"
done
for package in fonts-dejavu-core fonts-dejavu-extra; do
    grep -qx "$package" <<<"$depends_names" || fail "Depends lacks $package: $depends"
done

# The launcher must work from wherever the tree lies and through a link:
# a stand-in program reports where and with what it was started.
cp -a "$root" "$work/moved"
standin="$work/moved/$program"
# shellcheck disable=SC2016 # the stand-in expands "$a" when it runs
printf '#!/bin/sh\npwd\nfor a; do printf "%%s\\n" "$a"; done\n' >"$standin"
ln -s "$work/moved/usr/bin/hoclaptrinh" "$work/link"
data="$work/moved/usr/share/hoclaptrinh"
lessons="$work/bai giang"
mkdir -p "$lessons/img" "$lessons/data" "$work/only-img/img" "$work/empty" \
         "$work/elsewhere/bai giang/img" "$work/elsewhere/bai giang/data"
# expect OUTPUT DIR ENV ARGS...: the launcher, started in DIR with the
# variables ENV (VAR=value, space-separated) and ARGS, prints OUTPUT: the
# stand-in's lines or the launcher's complaint, then its exit status.
expect() {
    local want=$1 dir=$2 env=$3 got
    shift 3
    # shellcheck disable=SC2086 # ENV is a list of words
    got=$(cd "$dir" && { env $env "$work/link" "$@" 2>&1; echo "status $?"; })
    [ "$got" = "$want" ] || fail "the launcher in $dir with '$env' and '$*' printed
$got
and not
$want"
}
lines() { printf '%s\n' "$@"; }
english="LC_ALL=C"
expect "$(lines "$data" -platform "a b" "status 0")" "$work/empty" "$english" -platform "a b"
expect "$(lines "$data" "status 0")" "$work/empty" "$english"
expect "$(lines "$data" "status 0")" "$work/only-img" "$english"
expect "$(lines "$lessons" "status 0")" "$lessons" "$english"
expect "$(lines "$lessons" -x "status 0")" "$work/empty" "$english" "$lessons" -x
expect "$(lines "$lessons" "status 0")" "$work" "CDPATH=$work/elsewhere" "bai giang"
expect "$(lines "hoclaptrinh: there is no folder $work/nowhere" "status 1")" \
    "$work/empty" "$english" "$work/nowhere"
expect "$(lines "hoclaptrinh: $lessons/img must hold the folders img and data" "status 1")" \
    "$work/empty" "$english" "$lessons/img"
expect "$(lines "hoclaptrinh: thư mục $work/only-img phải chứa cả hai thư mục img và data" "status 1")" \
    "$work/empty" "LC_ALL= LC_MESSAGES= LANG=vi_VN.UTF-8" "$work/only-img"
rm -r "$data"
status=0
(cd "$work/empty" && "$work/link") >/dev/null 2>&1 || status=$?
[ "$status" -eq 1 ] || fail "the launcher exits with $status, not 1, without its data folder"

entry="$root/usr/share/applications/$id.desktop"
for line in "Type=Application" "Name=Học lập trình" "Icon=hoclaptrinh" "Exec=hoclaptrinh" \
            "Categories=Education;ComputerScience;"; do
    grep -qxF "$line" "$entry" || fail "the desktop entry lacks '$line'"
done
if grep -q '^Path=' "$entry"; then
    fail "the desktop entry names a folder: $(grep '^Path=' "$entry")"
fi
# Untranslated keys are read as English; Vietnamese is a translation.
grep -q '^Comment=.*Pascal' "$entry" || fail "the desktop entry lacks a comment"
grep -q '^Comment\[vi\]=.*Pascal' "$entry" || fail "the desktop entry lacks a Vietnamese comment"
validation=$(desktop-file-validate "$entry" 2>&1) || true
[ -z "$validation" ] || fail "desktop-file-validate: $validation"

# The class-folder tool has its own menu entry, for teachers.
entry="$root/usr/share/applications/$id-lop.desktop"
for line in "Type=Application" "Name=Học lập trình — Class folder" "Name[vi]=Học lập trình — Thư mục lớp" \
            "Icon=hoclaptrinh" "Exec=hoclaptrinh-lop %f" "Categories=Education;Qt;"; do
    grep -qxF "$line" "$entry" || fail "the tool's desktop entry lacks '$line'"
done
validation=$(desktop-file-validate "$entry" 2>&1) || true
[ -z "$validation" ] || fail "desktop-file-validate: $validation"

# It finds the installed game from where it lies: a class folder it makes
# is a copy of the installed pictures and hero, and it writes nothing into
# the installed ones.
classes="$work/classes"
made=$(XDG_CONFIG_HOME="$work/config" "$root/usr/bin/hoclaptrinh-lop" --lang en create "$classes" "Lớp 6A" 2>&1) \
    || fail "the installed tool did not make a class folder: $made"
grep -qx "Ready for pupils." <<<"$made" || fail "the installed tool's class folder is not ready: $made"
while IFS= read -r file; do
    cmp -s "$root/usr/share/hoclaptrinh/$file" "$classes/Lớp 6A/$file" || fail "the class folder's $file is not the installed one"
done <<<"$assets"
status=0
refused=$(XDG_CONFIG_HOME="$work/config" "$root/usr/bin/hoclaptrinh-lop" --lang en hero "$root/usr/share/hoclaptrinh" \
    An trai 1 2>&1) || status=$?
{ [ "$status" = 2 ] && grep -q "belongs to the installed game" <<<"$refused"; } \
    || fail "the installed tool wrote into the installed game (status $status): $refused"

# validate-tree also checks that the metainfo's desktop id names a real entry.
metainfo="$root/usr/share/metainfo/$id.metainfo.xml"
validation=$(appstreamcli validate-tree --no-net --explain "$root" 2>&1) \
    || fail "appstreamcli rejects the software-centre data: $validation"
if grep -Eq '^ *[EW]: ' <<<"$validation"; then
    fail "appstreamcli warns: $validation"
fi
grep -qF "<id>$id</id>" "$metainfo" || fail "the metainfo's id is not $id"
grep -qF '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" || fail "the metainfo lacks the licence"
grep -qF "<release version=\"$upstream_version\"" "$metainfo" || fail "the metainfo has no release $upstream_version"
# AppStream reads untranslated text as English: Vietnamese is tagged vi.
if grep -q 'xml:lang="en"' "$metainfo"; then
    fail "the metainfo tags English text as a translation: $(grep 'xml:lang="en"' "$metainfo")"
fi
{ grep -q '<summary xml:lang="vi">' "$metainfo" && grep -q '<p xml:lang="vi">' "$metainfo"; } \
    || fail "the metainfo lacks a Vietnamese summary or description"
grep -o '<image[^>]*>[^<]*</image>' "$metainfo" | sed -E 's|.*/([^/<]+)</image>|\1|' >"$work/shots"
[ -s "$work/shots" ] || fail "the metainfo has no screenshots"
while IFS= read -r shot; do
    [ -f "$source/docs/screens/$shot" ] || fail "the metainfo shows $shot, which docs/screens/ lacks"
done <"$work/shots"

# gzip -9n leaves out the name and the time stamp: the same bytes each build.
reproducible_gzip() {
    local header
    header=$(od -An -tx1 -N8 "$1" | tr -d ' \n')
    [ "${header:0:6}" = 1f8b08 ] || fail "$1 is not gzip"
    (( (0x${header:6:2} & 0x08) == 0 )) || fail "$1 holds a file name"
    [ "${header:8:8}" = 00000000 ] || fail "$1 holds a time stamp"
}
doc="$root/usr/share/doc/hoclaptrinh"
reproducible_gzip "$doc/changelog.Debian.gz"
zcat "$doc/changelog.Debian.gz" >"$work/changelog"
[ "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" = "$version" ] \
    || fail "the changelog's version is not $version"
[ "$(dpkg-parsechangelog -l "$work/changelog" -S Source)" = hoclaptrinh ] || fail "the changelog is not hoclaptrinh's"

format=$(head -n1 "$doc/copyright")
[ "$format" = 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ] \
    || fail "the copyright file is not machine-readable: $format"
license=$(awk '/^Files: \*$/ { files = 1 } files && /^License:/ { print; exit }' "$doc/copyright")
[ "$license" = 'License: GPL-3.0-or-later' ] || fail "the copyright file licenses all files as '$license'"
grep -qF '/usr/share/common-licenses/GPL-3' "$doc/copyright" || fail "the copyright file does not point to the GPL"

man="$root/usr/share/man/man6/hoclaptrinh.6.gz"
reproducible_gzip "$man"
reproducible_gzip "$root/usr/share/man/man1/hoclaptrinh-assetcheck.1.gz"
zcat "$man" >"$work/hoclaptrinh.6"
for text in '^\.TH HOCLAPTRINH 6 ' '^\.SH FILES' 'data/nv\.kimobaravu' '^\.I img/' '^\.SH EXIT STATUS' \
            'status 0' '^\.SH DIAGNOSTICS' '^\.SH EXAMPLES' '^hoclaptrinh ~/bai\\-giang$' \
            '^\.SH SEE ALSO' '^\.BR hoclaptrinh\\-assetcheck \(1\)'; do
    grep -Eq "$text" "$work/hoclaptrinh.6" || fail "the manual page lacks '$text'"
done
for page in "$man" "$root/usr/share/man/man1/hoclaptrinh-assetcheck.1.gz"; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null) \
        || fail "man cannot format $page: $warnings"
    [ -z "$warnings" ] || fail "man warns about $(basename "$page"): $warnings"
done
echo "$(basename "$deb"): ${#expected[@]} files, Depends: $depends"
