# SPDX-License-Identifier: GPL-3.0-or-later
# The game for 64-bit Windows, with the static Qt that build-qt.sh makes:
#   cmake -S . -B build-windows -G Ninja \
#       -DCMAKE_TOOLCHAIN_FILE=tools/windows/hoclaptrinh-windows.cmake \
#       -DCMAKE_PREFIX_PATH=$(tools/windows/build-qt.sh)
# Qt's code generators (moc, rcc, uic) come from the host's Qt of the same
# version, and CTest runs the Windows test programs under Wine.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64.cmake)

set(QT_HOST_PATH /usr CACHE PATH "Host Qt used for moc, rcc and uic")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "CMake packages of the host Qt")
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh CACHE FILEPATH
    "Runs a Windows program on this machine")
