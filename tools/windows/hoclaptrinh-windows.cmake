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
# Debian's Qt source, from 6.8 on, makes find_package(Qt6) skip the plugin
# packages, since Debian ships each plugin in a package of its own. The
# static Qt built from it has every plugin it names, and the programs link
# theirs in by name, so the plugin packages are loaded as upstream Qt does.
set(QT_SKIP_AUTO_PLUGIN_INCLUSION OFF CACHE BOOL "Load Qt's plugin packages with its modules")
