#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws every picture twice, on this processor and on QEMU's plain x86-64
# one (SSE2 and nothing newer), and compares the two byte for byte. Qt and
# the C library choose their code by the processor's vector instructions,
# and no picture may depend on which they chose.
#   artprocessors.sh ARTGEN
set -euo pipefail
artgen=$1
if ! command -v qemu-x86_64 >/dev/null; then
    echo "qemu-x86_64 is missing (package qemu-user; tools/install-deps.sh --tests installs it)"
    exit 1
fi
drawn=$(mktemp -d)
trap 'rm -rf "$drawn"' EXIT
mkdir "$drawn/here" "$drawn/plain"
"$artgen" "$drawn/here" >/dev/null
qemu-x86_64 -cpu qemu64 "$artgen" "$drawn/plain" >/dev/null
if ! diff -r "$drawn/here" "$drawn/plain"; then
    echo "The pictures drawn on this processor and on a plain x86-64 one differ."
    exit 1
fi
echo "All $(find "$drawn/here" -type f | wc -l) pictures are the same on this processor and on a plain x86-64 one."
