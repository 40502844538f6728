#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the game and runs its test suite in a minimal Debian 13 system made
# with debootstrap in a temporary folder, as a new user of Debian 13 would:
# tools/install-deps.sh --tests, the build, CTest, in a root shell with the
# C locale. The packages come from the Debian archive that this machine's
# apt already uses. The downloaded base system and the packages installed
# into it are kept in the cache, so a second run downloads little.
#   tools/test-on-debian13.sh
# Needs root, or sudo, because debootstrap, mount and chroot do. On Debian 13
# itself, and on a machine whose apt uses no Debian archive (Ubuntu), it says
# why it has nothing to do and stops with status 0.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
suite=trixie

# shellcheck source=/dev/null
if [ "$(. /etc/os-release && echo "${VERSION_CODENAME:-}")" = "$suite" ]; then
    echo "test-on-debian13.sh: this machine is Debian 13, where the suite runs already"
    exit 0
fi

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
    echo "test-on-debian13.sh: apt uses no Debian archive on this machine, so there is no Debian 13 to test on"
    exit 0
}

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
cache=${XDG_CACHE_HOME:-$HOME/.cache}/hoclaptrinh
base=$cache/debian13-$(dpkg --print-architecture)-minbase.tgz
archives=$cache/debian13-apt-archives
mkdir -p "$cache" "$archives"

# The base system is downloaded again when it is a month old, so that the
# packages installed over it stay close to the archive.
if [ ! -f "$base" ] || [ -n "$(find "$base" -mtime +30)" ]; then
    echo "test-on-debian13.sh: downloading Debian 13's base system from $mirror into $base"
    staging=$(mktemp -d /var/tmp/hoclaptrinh-debian13-download.XXXXXX)
    $sudo debootstrap --variant=minbase --make-tarball="$base.part" "$suite" "$staging/root" "$mirror" \
        >"$staging.log" 2>&1 || { tail -n 20 "$staging.log"; echo "debootstrap could not download the base system"; exit 1; }
    $sudo rm -rf "$staging" "$staging.log"
    $sudo chown "$(id -u):$(id -g)" "$base.part"
    mv "$base.part" "$base"
fi

root=$(mktemp -d /var/tmp/hoclaptrinh-debian13.XXXXXX)
# The system's root folder, as every user there sees it (the tests run a
# program as nobody too).
chmod 755 "$root"
# Everything mounted into the system is unmounted before the folder goes,
# and the removal never crosses into another file system.
cleanup() {
    for mounted in dev sys proc var/cache/apt/archives; do
        if mountpoint -q "$root/$mounted"; then $sudo umount -R "$root/$mounted"; fi
    done
    $sudo rm -rf --one-file-system "$root"
    $sudo chown -R "$(id -u):$(id -g)" "$archives"
}
trap cleanup EXIT

echo "test-on-debian13.sh: a minimal Debian 13 system in $root"
$sudo debootstrap --variant=minbase --unpack-tarball="$base" "$suite" "$root" "$mirror" >"$root.log" 2>&1 \
    || { tail -n 20 "$root.log"; rm -f "$root.log"; echo "debootstrap could not make the system"; exit 1; }
rm -f "$root.log"
$sudo mount -t proc proc "$root/proc"
$sudo mount -t sysfs sysfs "$root/sys"
$sudo mount --rbind /dev "$root/dev"
$sudo mount --make-rslave "$root/dev"
$sudo mount --bind "$archives" "$root/var/cache/apt/archives"

# The tree as it is in this folder, edits included, with its git history
# (the shellcheck test lists the scripts with git).
$sudo git clone --quiet --no-hardlinks "$source_dir" "$root/src"
git -C "$source_dir" ls-files -z | tar -C "$source_dir" --null -T - -cf - | $sudo tar -C "$root/src" --no-same-owner -xf -

$sudo chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root TERM=dumb bash -euc '
    cd /src
    tools/install-deps.sh --tests
    tools/build-and-test.sh build
'
echo "test-on-debian13.sh: the suite passes on Debian 13"
