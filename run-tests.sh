#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the game and runs every test headless:
# a short fuzzing run of the profile reader and the bitmap decoder, the
# test suite under AddressSanitizer and UndefinedBehaviorSanitizer (leaks
# included), the Debian package built from a source package of the working
# tree's tracked files in minimal Debian 13 and Debian 12 systems made with
# debootstrap (in Debian 13 running the test suite as it builds, in Debian
# 12 built twice, for the same bytes), and the Windows version with its
# suite under Wine, beside which its programs are built a second time to
# check that the zip, the installer and their source are the same bytes.
# The first run also builds Qt for Windows and downloads the two Debian
# base systems, which later runs take from the cache. It says what it
# changes on the machine before it changes it, and asks nothing.
set -euo pipefail
cd "$(dirname "$0")"
echo "== what this command installs"
tools/install-deps.sh --tests --windows
echo "Every Debian package that the tests and the Windows build need is installed."
qt_prefix=$(tools/windows/build-qt.sh --print)
if [ ! -f "$qt_prefix/.complete" ]; then
    echo "Qt for Windows is not built yet; it will be built into $qt_prefix"
    echo "from Debian's own source of Qt, for which qt-source.sh adds deb-src entries, made from this"
    echo "machine's own apt sources, to /etc/apt/sources.list.d/hoclaptrinh-qt-source.sources"
    echo "(shown when they are added)."
    tools/windows/qt-source.sh >/dev/null
fi
# Qt for Windows builds at the lowest priority beside the steps before the
# Windows one, on the processor time they leave while they download, unpack
# and wait for windows to show; the Windows step waits for it.
scratch=$(mktemp -d /var/tmp/hoclaptrinh-tests.XXXXXX)
# In a process group of its own, so that a failing step stops it with its
# compilers; not in a session of its own, where the kernel's automatic
# grouping would share the processors fairly between the two sessions
# whatever their priority.
set -m
nice -n 19 tools/windows/build-qt.sh >"$scratch/build-qt.log" 2>&1 &
qt_build=$!
set +m
background=("$qt_build")
clean_up() {
    local group
    for group in "${background[@]}"; do
        kill -- -"$group" 2>/dev/null || true
    done
    rm -rf "$scratch"
}
trap clean_up EXIT
export QT_QPA_PLATFORM=offscreen

echo "== fuzzing the profile reader and the bitmap decoder for ${FUZZ_SECONDS:=60} seconds"
cmake -S . -B build-fuzz -G Ninja -DGAME_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++
cmake --build build-fuzz
fuzz() { # target, seed folder
    local findings corpus
    findings=$(mktemp -d)
    corpus=$(mktemp -d)
    cp "$2"/* "$corpus"
    if ! "build-fuzz/fuzz/$1" -max_total_time=$(((FUZZ_SECONDS + 1) / 2)) -artifact_prefix="$findings/" \
        "$corpus" > "$findings/log" 2>&1; then
        tail -n 60 "$findings/log"
        echo "The fuzzer $1 found a problem; the input that shows it is in $findings"
        exit 1
    fi
    echo "$1: $(tail -n 1 "$findings/log")"
    rm -rf "$corpus" "$findings"
}
fuzz fuzz_profilereader fuzz/corpus
fuzz fuzz_bitmapdecoder fuzz/corpus-bitmap

echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer"
sanitize="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
# Line tables are all that the sanitizers' reports need of the debugging
# information (-g1): objects a third smaller, so they compile and link a
# little sooner.
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DCMAKE_CXX_FLAGS="$sanitize" -DCMAKE_EXE_LINKER_FLAGS="$sanitize"
cmake --build build-sanitize
# Qt 6.8's X11 platform asks the desktop portal for its version as it
# starts, and the object that waits for the answer is never freed when the
# program ends first: a leak of Qt's, which the variable turns off.
QT_NO_XDG_DESKTOP_PORTAL=1 \
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-sanitize --output-on-failure --parallel "$(nproc)"

echo "== the Debian package, built as Debian builds it in clean Debian 13 and 12 systems"
source_package=$scratch/source
dsc=$(tools/source-package.sh "$source_package")
# Made again with another umask, time zone and locale, it is the same bytes.
(umask 077; TZ=ICT-7 LC_ALL=C.UTF-8 tools/source-package.sh "$source_package/again" >/dev/null)
for file in "$source_package"/*.*; do
    cmp "$file" "$source_package/again/${file##*/}" || { echo "the source package is not the same bytes twice"; exit 1; }
done
echo "the source package is the same bytes twice: $(cd "$source_package" && echo *.*)"
tools/debian-package.sh trixie "$source_package/debian13" "$dsc"
# The suite has run on Debian 12 under the sanitizers, and optimised in
# Debian 13 and, for Windows, with MinGW's GCC 12: the Debian 12 package is
# built twice without it, for the same bytes.
tools/debian-package.sh bookworm "$source_package/debian12" --no-check --twice "$dsc"

echo "== the Windows version: cross-built, packed and tested under Wine"
wait "$qt_build" || { tail -n 60 "$scratch/build-qt.log"; echo "Qt for Windows did not build"; exit 1; }
tail -n 2 "$scratch/build-qt.log"
tools/windows/make-zip.sh
# The programs are built and packed a second time beside the suite, whose
# tests spend much of their time waiting for Wine and its windows, at a
# lower priority, so that they still have the processors when they work.
set -m
nice -n 10 tools/windows/check-reproducible.sh >"$scratch/again.log" 2>&1 &
again=$!
set +m
background+=("$again")
tools/windows/wine-suite.sh

echo "== the Windows zip, installer and source made again: the same bytes"
wait "$again" || { cat "$scratch/again.log"; exit 1; }
cat "$scratch/again.log"
