#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds a static qtbase for 64-bit Windows from Debian's own source of
# the Qt that is installed on this machine, and prints the folder it is
# installed in. A finished build is reused: the folder is named after the Qt
# version and a hash of the options, outside any checkout.
#   tools/windows/build-qt.sh            build when missing, print the prefix
#   tools/windows/build-qt.sh --print    print the prefix only
#   QT_BUILD_JOBS sets Ninja's jobs: by default one a processor.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
toolchain=$here/mingw-w64-x86_64.cmake
jobs=${QT_BUILD_JOBS:-$(nproc)}

qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)
if [ -z "$qt_version" ]; then
    echo "build-qt.sh: qt6-base-dev is not installed (run tools/install-deps.sh --windows)" >&2
    exit 1
fi
upstream=${qt_version%%+*}
upstream=${upstream%%-*}

options=(
    -DBUILD_SHARED_LIBS=OFF
    -DCMAKE_BUILD_TYPE=Release
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DQT_BUILD_BENCHMARKS=OFF
    -DQT_BUILD_MANUAL_TESTS=OFF
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    # Qt finds its plugins and translations beside the program, never in the
    # folder it was installed in here: that folder's name would be written
    # into every program (so a build in another home folder would be other
    # bytes), and on Windows it would name a folder such as C:\root\.cache,
    # which an ordinary account may create there and fill with plugins.
    -DFEATURE_relocatable=ON
    -DFEATURE_gui=ON
    -DFEATURE_widgets=ON
    -DFEATURE_testlib=ON
    -DFEATURE_concurrent=OFF
    -DFEATURE_sql=OFF
    -DFEATURE_network=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_opengl=OFF
    -DFEATURE_vulkan=OFF
    -DFEATURE_direct2d=OFF
    -DFEATURE_tabletevent=OFF
    -DFEATURE_system_zlib=OFF
    -DFEATURE_png=ON
    -DFEATURE_system_png=OFF
    # The class-folder tool takes a teacher's photos and drawings in JPEG and GIF.
    -DFEATURE_jpeg=ON
    -DFEATURE_system_jpeg=OFF
    -DFEATURE_gif=ON
    -DFEATURE_freetype=ON
    -DFEATURE_system_freetype=OFF
    -DFEATURE_harfbuzz=ON
    -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_pcre2=ON
    -DFEATURE_system_pcre2=OFF
    -DFEATURE_sql_sqlite=OFF
    -DFEATURE_system_sqlite=OFF
    # Parts of Qt Gui and Qt Widgets that neither the game, its tools nor
    # its tests use: leaving them out keeps the build from an empty cache short.
    -DFEATURE_pdf=OFF
    -DFEATURE_movie=OFF
    -DFEATURE_sessionmanager=OFF
    -DFEATURE_systemtrayicon=OFF
    -DFEATURE_textodfwriter=OFF
    -DFEATURE_textmarkdownreader=OFF
    -DFEATURE_textmarkdownwriter=OFF
    -DFEATURE_undocommand=OFF
    -DFEATURE_ico=OFF
    -DFEATURE_imageformat_ppm=OFF
    -DFEATURE_imageformat_xbm=OFF
    -DFEATURE_jalalicalendar=OFF
    -DFEATURE_hijricalendar=OFF
    -DFEATURE_islamiccivilcalendar=OFF
    -DFEATURE_style_stylesheet=OFF
    -DFEATURE_graphicsview=OFF
    -DFEATURE_calendarwidget=OFF
    -DFEATURE_datetimeedit=OFF
    -DFEATURE_dial=OFF
    -DFEATURE_lcdnumber=OFF
    -DFEATURE_mdiarea=OFF
    -DFEATURE_splashscreen=OFF
    -DFEATURE_wizard=OFF
    -DFEATURE_columnview=OFF
    -DFEATURE_fontcombobox=OFF
    -DFEATURE_fontdialog=OFF
    -DFEATURE_keysequenceedit=OFF
    -DFEATURE_syntaxhighlighter=OFF
    -DFEATURE_dockwidget=OFF
    -DFEATURE_toolbox=OFF
    -DFEATURE_datawidgetmapper=OFF
    -DFEATURE_errormessage=OFF
    -DFEATURE_progressdialog=OFF
)
# Qt 6.7 and later draw the Windows 11 style's shadows with a graphics
# effect, which is part of the graphics view, and that style reads the
# application's style sheet whether style sheets are built or not.
if dpkg --compare-versions "$upstream" ge 6.7; then
    kept=()
    for option in "${options[@]}"; do
        case $option in
            -DFEATURE_graphicsview=OFF | -DFEATURE_style_stylesheet=OFF) ;;
            *) kept+=("$option") ;;
        esac
    done
    options=("${kept[@]}")
fi
# Small fixes to Qt's own source, each kept beside this script and named
# after the Qt release it is for (qt-6.8-*.patch for every 6.8.x), applied
# once, when the source is downloaded. Each patch says why it is needed.
patches=()
for file in "$here/qt-${upstream%.*}"-*.patch; do
    [ -e "$file" ] && patches+=("$file")
done
# This script is part of the recipe: a change to it builds Qt again.
hash=$( { printf '%s\n' "$qt_version" "${options[@]}"; cat "$toolchain" "$0"; [ ${#patches[@]} -eq 0 ] || cat "${patches[@]}"; } \
    | sha256sum | cut -c1-12)
cache_root=${XDG_CACHE_HOME:-$HOME/.cache}/hoclaptrinh
prefix=$cache_root/qt-$upstream-mingw-static-$hash

if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi
if [ "${1:-}" = "--print" ]; then
    echo "$prefix"
    exit 0
fi

# Two runs on one machine share the cache: the second waits for the Qt that
# the first is building instead of building it again in the same folder.
mkdir -p "$cache_root"
exec 9>"$cache_root/qt-$upstream-$hash.lock"
flock 9
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

for tool in x86_64-w64-mingw32-g++-posix cmake ninja dpkg-source patch; do
    command -v "$tool" >/dev/null || {
        echo "build-qt.sh: $tool is missing (run tools/install-deps.sh --windows)" >&2
        exit 1
    }
done

work=$cache_root/work-qt-$upstream-$hash
mkdir -p "$work"
cd "$work"
source_dir=$(find . -maxdepth 1 -type d -name "qt6-base-*" | head -n1)
if [ -z "$source_dir" ] || [ ! -f "$source_dir/.fetched" ]; then
    rm -rf ./qt6-base-*
    dsc=$("$here/qt-source.sh")
    source_dir=./qt6-base-$upstream
    dpkg-source -x "$dsc" "$source_dir"
    for file in "${patches[@]}"; do
        patch -p1 --forward --silent -d "$source_dir" <"$file"
    done
    touch "$source_dir/.fetched"
fi
source_dir=$(cd "$source_dir" && pwd)

# Qt 6.4's Windows platform plugin uses the dynamic OpenGL loader whenever
# that feature is on, which it stays on Windows even with OpenGL off, and the
# DirectWrite font database, which Qt Gui leaves out without Direct2D.
plugin=$source_dir/src/plugins/platforms/windows
sed -i 's/^#if QT_CONFIG(dynamicgl)$/#if QT_CONFIG(dynamicgl) \&\& QT_CONFIG(opengl)/' "$plugin/qwindowswindow.cpp"
sed -i 's/^#if QT_CONFIG(directwrite3)$/#if QT_CONFIG(directwrite3) \&\& QT_CONFIG(direct2d)/' "$plugin/qwindowsintegration.cpp"
# Qt builds its minimal platform and the device discovery and framebuffer
# helpers of its Linux platforms everywhere; nothing here uses them.
sed -i '/^ *add_subdirectory(minimal)$/d' "$source_dir/src/plugins/platforms/CMakeLists.txt"
sed -i '/^add_subdirectory(\(devicediscovery\|fbconvenience\))$/d' "$source_dir/src/platformsupport/CMakeLists.txt"

# The same Qt, whatever built it and when: the times written into Qt's own
# resources are those of its source package, not of the game's commit that
# asked for it; the toolchain file that Qt's CMake files name lies in the
# installation itself, not in a checkout that may go away; and the build is
# configured once, from nothing, since configuring an unfinished build
# again gives Qt other install folders (./bin for bin).
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -STimestamp)
export SOURCE_DATE_EPOCH
mkdir -p "$prefix"
cp "$toolchain" "$prefix/mingw-w64-x86_64.cmake"
rm -rf "$work/build"
start=$(date +%s)
cmake -G Ninja -S "$source_dir" -B "$work/build" \
    -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw-w64-x86_64.cmake" \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    "${options[@]}"
cmake --build "$work/build" --parallel "$jobs"
# The list of the thousands of files installed is left out of the log.
cmake --install "$work/build" >/dev/null
touch "$prefix/.complete"
echo "build-qt.sh: Qt for Windows built in $(( ($(date +%s) - start) / 60 )) min" >&2
rm -rf "$work"
echo "$prefix"
