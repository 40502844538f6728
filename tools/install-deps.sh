#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that the game, or its tests, need and that
# are not installed yet. Works as root and as a user with sudo.
#   tools/install-deps.sh          what building and playing needs
#   tools/install-deps.sh --tests  and what the tests need too
#   tools/install-deps.sh --windows  and what the Windows build and its
#                                    tests under Wine need
set -eu

packages=(cmake ninja-build g++ qt6-base-dev qt6-tools-dev qt6-l10n-tools libgl-dev fonts-dejavu-core fonts-dejavu-extra)
if [ "${1:-}" = "--tests" ]; then
    packages+=(xvfb x11-utils clang libclang-rt-14-dev desktop-file-utils lintian appstream dpkg-dev file imagemagick)
fi
if [ "${1:-}" = "--windows" ]; then
    packages+=(qt6-base-dev-tools dpkg-dev g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
               wine wine64 xvfb xdotool imagemagick zip nsis)
fi

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
        || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update
# sudo drops most of the environment, so the variable goes through env.
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
