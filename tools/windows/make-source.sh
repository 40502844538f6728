#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the complete source of the Windows zip and installer, released
# beside them: the game's source (the files git tracks, as they are in the
# working tree), Debian's source package of the Qt that is linked in, the
# versions of the Debian packages that built them, and a read-me that says
# how to make the zip and the installer again from it.
#   make-source.sh SOURCE-FOLDER VERSION OUTPUT.tar.xz
# The members are in name order, owned by 0, dated SOURCE_DATE_EPOCH.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$1
version=$2
output=$3
: "${SOURCE_DATE_EPOCH:?make-source.sh needs SOURCE_DATE_EPOCH}"

top=hoclaptrinh-$version-windows-source
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/$top/hoclaptrinh-$version" "$work/$top/qt6-base"
git -C "$source_dir" ls-files -z \
    | (cd "$source_dir" && xargs -0 cp --parents -P -t "$work/$top/hoclaptrinh-$version")

dsc=$("$here/qt-source.sh")
awk '/^Checksums-Sha256:/ { inside = 1; next } inside && /^ / { print $3; next } { inside = 0 }' "$dsc" \
    | while read -r file; do cp "$(dirname "$dsc")/$file" "$work/$top/qt6-base/"; done
cp "$dsc" "$work/$top/qt6-base/"
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)

{
    echo "The Debian packages that made hoclaptrinh-$version-windows-x64.zip and its installer"
    echo "(dpkg-query -W): the same versions give the same bytes."
    echo "Các gói Debian đã tạo tệp zip và trình cài đặt (cùng phiên bản thì ra cùng từng byte):"
    echo
    dpkg-query -W -f='${Package} ${Version}\n' g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix \
        gcc-mingw-w64-base binutils-mingw-w64-x86-64 mingw-w64-common mingw-w64-x86-64-dev nsis cmake \
        ninja-build qt6-base-dev qt6-base-dev-tools zip xz-utils tar dpkg-dev python3
} >"$work/$top/toolchain.txt"

cat >"$work/$top/README.txt" <<README
Mã nguồn đầy đủ của Học lập trình $version cho Windows
=====================================================

Thư mục này có mọi thứ để tạo lại hoclaptrinh-$version-windows-x64.zip và
trình cài đặt hoclaptrinh-$version-windows-x64-setup.exe:

  hoclaptrinh-$version/  mã nguồn của trò chơi (GPL-3.0-or-later)
  qt6-base/              gói mã nguồn Debian của Qt $qt_version, mà các
                         chương trình liên kết tĩnh (và các bản vá trong
                         hoclaptrinh-$version/tools/windows/)
  toolchain.txt          phiên bản các gói Debian đã dựng chúng

Cách tạo lại, trên Debian 12 (64 bit), với quyền root hoặc sudo:

  mkdir -p ~/.cache/hoclaptrinh/qt6-base-source-$qt_version
  cp qt6-base/* ~/.cache/hoclaptrinh/qt6-base-source-$qt_version/
  cd hoclaptrinh-$version
  SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH tools/windows/make-zip.sh

Lệnh cuối cài các gói còn thiếu, dựng Qt cho Windows từ qt6-base/ (12 đến
17 phút với hai bộ xử lý), rồi dựng trò chơi; tệp zip và trình cài đặt nằm trong
hoclaptrinh-$version/build-windows/. Với cùng phiên bản các gói như
toolchain.txt, chúng giống từng byte với bản phát hành.


Complete source of Học lập trình $version for Windows
====================================================

This folder holds all that makes hoclaptrinh-$version-windows-x64.zip and
the installer hoclaptrinh-$version-windows-x64-setup.exe again:

  hoclaptrinh-$version/  the game's source (GPL-3.0-or-later)
  qt6-base/              Debian's source package of Qt $qt_version, which
                         the programs link statically (with the patches in
                         hoclaptrinh-$version/tools/windows/)
  toolchain.txt          the versions of the Debian packages that built them

To make them again, on Debian 12 (64-bit), as root or with sudo:

  mkdir -p ~/.cache/hoclaptrinh/qt6-base-source-$qt_version
  cp qt6-base/* ~/.cache/hoclaptrinh/qt6-base-source-$qt_version/
  cd hoclaptrinh-$version
  SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH tools/windows/make-zip.sh

The last command installs the packages that are missing, builds Qt for
Windows from qt6-base/ (12 to 17 minutes on two processors), then the
game; the zip and the installer are in hoclaptrinh-$version/build-windows/.
With the package versions of toolchain.txt they are the released bytes.
README

# Most of it is Qt's own compressed tarballs: xz's lightest level packs it
# within half a per cent of its heaviest, in a quarter of the time.
tar -C "$work" --sort=name --owner=0 --group=0 --numeric-owner --format=gnu \
    --mtime="@$SOURCE_DATE_EPOCH" --mode='a+rX,u+w,go-w' -cf - "$top" | xz -1 -T1 >"$output"
