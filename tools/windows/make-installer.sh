#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Windows installer from the folder that make-zip.sh packs:
#   make-installer.sh STAGE VERSION ICON OUTPUT.exe
# The pictures, the hero profile and the licences are listed one by one, in
# name order, so that uninstalling removes exactly what was installed.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
stage=$(cd "$1" && pwd)
version=$2
icon=$(realpath "$3")
output=$(realpath "$4")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
{
    echo '!macro InstallAssets'
    (cd "$stage" && find img data licences -type d | LC_ALL=C sort) | while read -r folder; do
        echo "    SetOutPath \"\$INSTDIR\\${folder//\//\\}\""
        (cd "$stage" && find "$folder" -maxdepth 1 -type f | LC_ALL=C sort) | while read -r file; do
            echo "    File \"\${STAGE}\\${file//\//\\}\""
        done
    done
    echo '!macroend'
    echo '!macro RemoveAssets'
    (cd "$stage" && find img data licences -type f | LC_ALL=C sort) | while read -r file; do
        echo "    Delete \"\$INSTDIR\\${file//\//\\}\""
    done
    (cd "$stage" && find img data licences -type d | LC_ALL=C sort -r) | while read -r folder; do
        echo "    RMDir \"\$INSTDIR\\${folder//\//\\}\""
    done
    echo '!macroend'
} >"$work/files.nsh"
# The files' own sizes, which do not depend on the file system, so that
# the installer is the same bytes whichever folder it is made in.
size_kb=$(find "$stage" -type f -printf '%s\n' | awk '{ bytes += $1 } END { print int((bytes + 1023) / 1024) }')
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSTAGE="$stage" -DICON="$icon" \
    -DOUTFILE="$output" -DSIZE_KB="$size_kb" -X"!include $work/files.nsh" "$here/hoclaptrinh.nsi"
