#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the licences folder of the Windows zip and installer: the licence
# of every part that the Windows programs are made of, each file said in
# README.txt. check-licences.sh checks it against what the linker put in.
#   make-licences.sh FOLDER GAME-LICENCE VERSION
# The texts of Qt and its third-party parts come from Debian's source
# package of the installed Qt (qt-source.sh), those of the MinGW-w64
# run-time and GCC's run-time libraries from the Debian packages that the
# compiler links them from.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
folder=$1
game_licence=$2
version=$3

dsc=$("$here/qt-source.sh")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# dpkg-source checks the files' sizes and checksums against the .dsc.
dpkg-source -x "$dsc" "$work/qtbase" >"$work/log" 2>&1 || { cat "$work/log" >&2; exit 1; }
qt_package="qt6-base $(dpkg-query -W -f='${Version}' qt6-base-dev)"

rm -rf "$folder"
mkdir -p "$folder"
cp "$game_licence" "$folder/hoclaptrinh-GPL-3.0.txt"
cp "$work/qtbase/LICENSES/LGPL-3.0-only.txt" "$folder/Qt-LGPL-3.0.txt"
cp "$work/qtbase/LICENSES/GPL-3.0-only.txt" "$folder/Qt-GPL-3.0.txt"
"$here/qt-notice.py" "$work/qtbase" >"$folder/Qt-third-party.txt"

# Debian's copyright file of the package that holds each library, which
# carries the licence texts of its source package.
package_of() { dpkg-query -S "$1" | head -n1 | cut -d: -f1; }
from_package() {
    local package
    package=$(package_of "$1")
    {
        echo "From the Debian package $package $(dpkg-query -W -f='${Version}' "$package"),"
        echo "/usr/share/doc/$package/copyright:"
        echo
        cat "/usr/share/doc/$package/copyright"
    } >"$2"
    echo "$package $(dpkg-query -W -f='${Version} (source ${source:Package} ${source:Version})' "$package")"
}
mingw=$(from_package /usr/x86_64-w64-mingw32/lib/libwinpthread.a "$folder/MinGW-w64.txt")
gcc_lib=$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++.a)
gcc=$(from_package "$(realpath "$gcc_lib")" "$folder/GCC-runtime.txt")

cat >"$folder/README.txt" <<README
Giấy phép của các phần trong Học lập trình cho Windows
======================================================

Các chương trình (hoclaptrinh.exe, hoclaptrinh-assetcheck.exe,
hoclaptrinh-lop.exe, hoclaptrinh-lop.com) gồm mã của trò chơi và, liên
kết tĩnh vào trong, Qt, các phần của bên thứ ba mà Qt mang theo, thư viện
chạy của MinGW-w64 và của GCC. Mỗi tệp trong thư mục này là giấy phép của
một phần:

  hoclaptrinh-GPL-3.0.txt  trò chơi: GNU GPL 3 hoặc mới hơn (GPL-3.0-or-later)
  Qt-LGPL-3.0.txt          Qt (qtbase): GNU LGPL 3, giấy phép Qt dùng ở đây
  Qt-GPL-3.0.txt           GNU GPL 3, mà LGPL 3 dựa vào
  Qt-third-party.txt       các phần của bên thứ ba trong Qt (HarfBuzz,
                           FreeType, libpng, zlib, PCRE2, libjpeg,
                           double-conversion, dữ liệu Unicode, ...): tên,
                           phiên bản, bản quyền và toàn văn giấy phép
  MinGW-w64.txt            thư viện chạy của MinGW-w64 và winpthreads
  GCC-runtime.txt          libgcc và libstdc++: GNU GPL 3 với GCC Runtime
                           Library Exception

Mã nguồn đầy đủ (của trò chơi, của Qt như đã dùng, và cách dựng lại tệp
zip và trình cài đặt) nằm trong tệp hoclaptrinh-$version-windows-source.tar.xz,
phát hành cùng chỗ với tệp zip và trình cài đặt này.


Licences of the parts of Học lập trình for Windows
==================================================

The programs (hoclaptrinh.exe, hoclaptrinh-assetcheck.exe,
hoclaptrinh-lop.exe, hoclaptrinh-lop.com) hold the game's code and,
linked in statically, Qt, the third-party parts that Qt carries, and the
run-time libraries of MinGW-w64 and GCC. Each file here is the licence of
one part:

  hoclaptrinh-GPL-3.0.txt  the game: GNU GPL 3 or later (GPL-3.0-or-later)
  Qt-LGPL-3.0.txt          Qt (qtbase): GNU LGPL 3, Qt's licence used here
  Qt-GPL-3.0.txt           GNU GPL 3, on which LGPL 3 builds
  Qt-third-party.txt       the third-party parts of Qt (HarfBuzz, FreeType,
                           libpng, zlib, PCRE2, libjpeg, double-conversion,
                           Unicode data, ...): name, version, copyright and
                           the whole text of the licence
  MinGW-w64.txt            the MinGW-w64 run-time and winpthreads
  GCC-runtime.txt          libgcc and libstdc++: GNU GPL 3 with the GCC
                           Runtime Library Exception

Where the texts come from:
  Qt-*.txt          Debian's source package $qt_package
                    (LICENSES/ and every qt_attribution.json under src/)
  MinGW-w64.txt     /usr/share/doc/ of the Debian package $mingw
  GCC-runtime.txt   /usr/share/doc/ of the Debian package $gcc

The complete source (the game's, Qt's as it was used, and how to make the
zip and the installer again) is in hoclaptrinh-$version-windows-source.tar.xz,
released in the same place as this zip and installer.
README
