#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the game's Debian source package the way a Debian build daemon
# does, in a clean minimal system of SUITE made with debootstrap in a
# temporary folder: only the package's build dependencies installed,
# dpkg-buildpackage -us -uc as an unprivileged user without network, in the
# C locale, in /build/hoclaptrinh-VERSION, with the test suite unless
# --no-check is given, and with the compiler's warnings as errors. Then it checks the result: lintian (pedantic and
# informational tags included; every tag not overridden fails) on the
# source and the binary packages, tests/package.sh on the .deb, and the
# installed package's own checks (debian/tests). The .deb, the .buildinfo
# and the .changes go to OUT_DIR.
#   tools/debian-package.sh SUITE OUT_DIR [--no-check] [--twice] SOURCE_PACKAGE.dsc
# SUITE is bookworm (Debian 12) or trixie (Debian 13). --twice builds the
# package a second time in the same system as another user, in a build
# folder of another name and length, with another umask, locale and time
# zone, without the tests (DEB_BUILD_OPTIONS=nocheck), and fails, showing
# diffoscope's report, unless both builds give the same bytes.
# The packages come from the Debian archive that this machine's apt already
# uses. The base system of each suite and the packages installed into it
# are kept in ~/.cache/hoclaptrinh, so a second run downloads little. Needs
# root, or sudo, because debootstrap, mount and chroot do. On a machine
# whose apt uses no Debian archive (Ubuntu) it says why it has nothing to
# do and stops with status 0.
set -euo pipefail
usage() { echo "usage: debian-package.sh bookworm|trixie OUT_DIR [--no-check] [--twice] SOURCE_PACKAGE.dsc" >&2; exit 2; }
[ $# -ge 3 ] || usage
suite=$1
out=$2
shift 2
check=true twice=false dsc=""
for argument in "$@"; do
    case $argument in
        --no-check) check=false ;;
        --twice) twice=true ;;
        *.dsc) dsc=$(readlink -f "$argument") ;;
        *) usage ;;
    esac
done
[ -f "$dsc" ] || usage
case $suite in
    bookworm) release=12 ;;
    trixie) release=13 ;;
    *) usage ;;
esac
say() { echo "debian-package.sh: $*"; }

# The machine's Debian archive: the first apt source whose address ends in
# /debian, in either of apt's two formats.
lists=()
for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    [ -f "$list" ] && lists+=("$list")
done
mirror=$(cat "${lists[@]}" /dev/null \
    | sed -n -e 's,^deb \(\[[^]]*\] \)\?\([^ ]*/debian\)/\? .*,\2,p' -e 's,^URIs: *\([^ ]*/debian\)/\? *$,\1,p' \
    | head -n 1)
[ -n "$mirror" ] || {
    say "apt uses no Debian archive on this machine, so there is no Debian $release to build in"
    exit 0
}

# Each step says how long it took.
step_start=$SECONDS
step() {
    say "$1 took $((SECONDS - step_start)) s"
    step_start=$SECONDS
}

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
cache=${XDG_CACHE_HOME:-$HOME/.cache}/hoclaptrinh
base=$cache/debian$release-$(dpkg --print-architecture)-minbase.tgz
archives=$cache/debian$release-apt-archives
mkdir -p "$cache" "$archives" "$out"
out=$(readlink -f "$out")

# The base system is downloaded again when it is a month old, so that the
# packages installed over it stay close to the archive.
if [ ! -f "$base" ] || [ -n "$(find "$base" -mtime +30)" ]; then
    say "downloading Debian $release's base system from $mirror into $base"
    staging=$(mktemp -d /var/tmp/hoclaptrinh-debian$release-download.XXXXXX)
    $sudo debootstrap --variant=minbase --make-tarball="$base.part" "$suite" "$staging/root" "$mirror" \
        >"$staging.log" 2>&1 || { tail -n 20 "$staging.log"; echo "debootstrap could not download the base system"; exit 1; }
    $sudo rm -rf "$staging" "$staging.log"
    $sudo chown "$(id -u):$(id -g)" "$base.part"
    mv "$base.part" "$base"
    step "downloading the base system"
fi

root=$(mktemp -d /var/tmp/hoclaptrinh-debian$release.XXXXXX)
chmod 755 "$root"
# Everything mounted into the system is unmounted before the folder goes,
# and the removal never crosses into another file system. A program still
# running in the system (one that a test stopped, on its way out) would keep
# its mounts busy: whatever runs there is stopped first.
cleanup() {
    # shellcheck disable=SC2016 # the inner shell expands its own variables
    $sudo sh -c 'for process in /proc/[0-9]*; do
        [ "$(readlink "$process/root")" = "$1" ] && kill -KILL "${process#/proc/}"
    done 2>/dev/null; true' sh "$root"
    for mounted in dev sys proc var/cache/apt/archives; do
        mountpoint -q "$root/$mounted" || continue
        for _ in 1 2 3 4 5 6 7 8 9 10; do
            $sudo umount -R "$root/$mounted" 2>/dev/null && break
            sleep 0.5
        done
        mountpoint -q "$root/$mounted" && $sudo umount -R "$root/$mounted"
    done
    $sudo rm -rf --one-file-system "$root"
    $sudo chown -R "$(id -u):$(id -g)" "$archives"
}
trap cleanup EXIT
# Stopped by a signal, it cleans up too.
trap 'exit 1' INT TERM HUP

say "a minimal Debian $release system in $root"
$sudo debootstrap --variant=minbase --unpack-tarball="$base" "$suite" "$root" "$mirror" >"$root.log" 2>&1 \
    || { tail -n 20 "$root.log"; rm -f "$root.log"; echo "debootstrap could not make the system"; exit 1; }
rm -f "$root.log"
$sudo mount -t proc proc "$root/proc"
$sudo mount -t sysfs sysfs "$root/sys"
$sudo mount --rbind /dev "$root/dev"
$sudo mount --make-rslave "$root/dev"
$sudo mount --bind "$archives" "$root/var/cache/apt/archives"
step "making the system"

# as_root SCRIPT, as_builder USER SCRIPT: a bash script in the system, with
# a clean environment; the builder has no network, as on a build daemon.
as_root() {
    $sudo chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root TERM=dumb \
        DEBIAN_FRONTEND=noninteractive bash -euc "$1"
}
as_builder() {
    local uid
    uid=$(as_root "id -u $1")
    $sudo unshare --net chroot --userspec="$uid:$uid" "$root" /usr/bin/env -i \
        PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME="/home/$1" TERM=dumb LC_ALL=C "${@:3}" bash -euc "$2"
}

# The source package: the .dsc and the files it lists.
$sudo mkdir -p "$root/build"
files=$(sed -n '/^Files:/,/^[^ ]/s/^ [0-9a-f]\{32\} [0-9]\+ //p' "$dsc")
[ -n "$files" ] || { say "$dsc lists no files"; exit 1; }
$sudo cp "$dsc" "$root/build/"
while IFS= read -r file; do
    $sudo cp "$(dirname "$dsc")/$file" "$root/build/"
done <<<"$files"
source_name=$(sed -n 's/^Source: //p' "$dsc")
upstream=$(sed -n 's/^Version: \(.*\)-[^-]*$/\1/p' "$dsc")
dsc_name=$(basename "$dsc")

profiles=""
$check || profiles="-P nocheck"
# The system is thrown away after the build: dpkg need not wait for each
# file to reach the disk, nor man-db index every manual page installed.
as_root "
    echo force-unsafe-io >/etc/dpkg/dpkg.cfg.d/hoclaptrinh-unsafe-io
    echo 'man-db man-db/auto-update boolean false' | debconf-set-selections
    apt-get update -q >/dev/null
    apt-get install -q -y --no-install-recommends build-essential >/dev/null
    apt-get build-dep -q -y --no-install-recommends $profiles /build/$dsc_name >/dev/null
    useradd --create-home --uid 2001 --user-group builder
    chown -R builder:builder /build
"
step "installing the build dependencies"

# build USER FOLDER check|nocheck [VARIABLE=VALUE...]: unpacks the source
# package into FOLDER as USER and builds it there, with the test suite or
# without it (and then without building the tests at all). A warning of the
# compiler fails the build here, though not in debian/rules, where a newer
# compiler's new warning must not stop a distribution's build.
build() {
    local options profile=""
    options="parallel=$(nproc)"
    [ "$3" = check ] || { options="$options nocheck"; profile=-Pnocheck; }
    as_builder "$1" "
        umask \${UMASK:-022}
        cd \$(dirname $2)
        dpkg-source -x /build/$dsc_name $2 >/dev/null
        cd $2
        dpkg-buildpackage -us -uc $profile >../build.log 2>&1 || { tail -n 150 ../build.log; exit 1; }
        grep -E '^(Total Test time|[0-9]+% tests passed|The following tests)' ../build.log || true
    " DEB_BUILD_OPTIONS="$options" DEB_CXXFLAGS_APPEND=-Werror "${@:4}"
}
first=/build/$source_name-$upstream
build builder "$first" "$($check && echo check || echo nocheck)"
step "building the package$($check && echo " and running its tests")"

as_root "apt-get install -q -y --no-install-recommends lintian desktop-file-utils appstream binutils man-db >/dev/null"
step "installing lintian and the package checks' tools"
changes=$(cd "$root/build" && ls ./*.changes)
changes=${changes#./}
as_builder builder "cd /build && lintian --pedantic --info --fail-on none $changes" \
    >"$root/build/lintian.log" 2>&1 || { cat "$root/build/lintian.log"; say "lintian did not run"; exit 1; }
# The one override that only Debian 12's lintian uses, for a Standards-Version
# newer than it knows (debian/source/lintian-overrides), is unused in Debian
# 13; any other tag fails.
if grep -E '^[EWIP]: ' "$root/build/lintian.log" | grep -v ' unused-override newer-standards-version '; then
    say "lintian has something to say about $changes or the files it lists"
    exit 1
fi
say "lintian has nothing to say about $changes and the files it lists"
deb=${changes%_*.changes}_$(dpkg --print-architecture).deb
as_builder builder "$first/tests/package.sh /build/$deb $first"
step "lintian and tests/package.sh"

# The installed package's own checks, as autopkgtest runs them.
as_root "apt-get install -q -y --no-install-recommends /build/$deb xauth x11-utils xvfb >/dev/null"
as_builder builder "mkdir -p /tmp/autopkgtest && $first/debian/tests/installed" AUTOPKGTEST_TMP=/tmp/autopkgtest
step "the installed package's checks"

if $twice; then
    # Another user, a longer folder, a looser umask, Vietnamese (when the
    # system can have it) and the time zone of Vietnam, later on the clock,
    # and without the tests, as a distribution may build it.
    as_root "
        useradd --create-home --uid 2002 --user-group another-builder
        apt-get install -q -y --no-install-recommends locales >/dev/null
        echo 'vi_VN.UTF-8 UTF-8' >>/etc/locale.gen
        locale-gen >/dev/null
        install -d -o another-builder -g another-builder /build/second-build-in-a-longer-folder
    "
    locale=C.UTF-8
    as_root "locale -a" | grep -qx 'vi_VN.utf8' && locale=vi_VN.UTF-8
    second=/build/second-build-in-a-longer-folder/$source_name-$upstream
    build another-builder "$second" nocheck UMASK=002 LANG="$locale" LC_ALL="$locale" TZ=ICT-7
    step "building the package a second time"
    compared=() different=()
    for deb in "$root/build"/*.deb; do
        name=$(basename "$deb")
        compared+=("$name")
        cmp -s "$deb" "$root/build/second-build-in-a-longer-folder/$name" || different+=("$name")
    done
    [ ${#compared[@]} -gt 0 ] || { say "the first build made no .deb"; exit 1; }
    if [ ${#different[@]} -gt 0 ]; then
        say "the second build differs in ${different[*]}; diffoscope shows how:"
        as_root "apt-get install -q -y --no-install-recommends diffoscope >/dev/null"
        for name in "${different[@]}"; do
            as_builder builder "diffoscope --text - /build/$name /build/second-build-in-a-longer-folder/$name" || true
        done
        exit 1
    fi
    say "both builds give the same bytes in ${#compared[@]} packages: ${compared[*]}"
fi

for file in "$root/build"/*.deb "$root/build"/*.buildinfo "$root/build"/*.changes; do
    $sudo cp "$file" "$out/"
done
$sudo chown "$(id -u):$(id -g)" "$out"/*
say "the package built in Debian $release is in $out: $(cd "$out" && ls)"
