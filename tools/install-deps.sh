#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that the game, or its tests, need and that
# are not installed yet, after saying which. Works as root and as a user
# with sudo, and asks nothing else.
#   tools/install-deps.sh            what building and playing needs
#   tools/install-deps.sh --tests    and what the tests need too
#   tools/install-deps.sh --windows  and what the Windows build and its
#                                    tests under Wine need
# The options can be given together.
set -eu

packages=(cmake ninja-build g++ qt6-base-dev qt6-tools-dev qt6-l10n-tools libgl-dev fonts-dejavu-core fonts-dejavu-extra)
tests=false windows=false
for option in "$@"; do
    case $option in
        --tests) tests=true ;;
        --windows) windows=true ;;
        *) echo "install-deps.sh: unknown option $option" >&2; exit 2 ;;
    esac
done
if $tests; then
    packages+=(xvfb x11-utils clang libclang-rt-dev desktop-file-utils lintian appstream dpkg-dev make file imagemagick
               qemu-user dbus-daemon at-spi2-core python3-pyatspi openbox shellcheck git debootstrap fp-compiler)
fi
if $windows; then
    packages+=(qt6-base-dev-tools dpkg-dev g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
               wine wine64 xvfb xdotool imagemagick zip unzip nsis patch python3 xz-utils diffoscope)
fi

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
        || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "install-deps.sh: installing these Debian packages, which are missing, with apt-get${sudo:+ through sudo}:"
echo "    ${missing[*]}" | fold -s -w 76
$sudo apt-get update
# sudo drops most of the environment, so the variable goes through env.
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
