#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What gamelayout prints for the tests that play the real program from
# outside: every key that the scripts ask for, in the form they compare,
# and every click point inside the client area of its window.
#   layout.sh GAMELAYOUT SCRIPT...
set -euo pipefail
# shellcheck source=tools/layout/gamelayout.sh
source "$(dirname "$0")/../tools/layout/gamelayout.sh"
read_layout "$1"
shift

status=0
fault() { echo "FAIL: $*"; status=1; }
keys=$(cat "$@" | grep -oE '\b(designed|at) (index|bai1|bai2)\.[a-z0-9]+' | awk '{print $2}' | sort -u)
[ -n "$keys" ] || fault "the scripts ask for no key"
for key in $keys; do
    value=${layout[$key]:-}
    case $key in
    *.corner | index.background) [[ $value =~ ^-?[0-9]+,-?[0-9]+$ ]] || fault "$key is '$value', not X,Y" ;;
    *.client | bai2.phone) [[ $value =~ ^[0-9]+x[0-9]+$ ]] || fault "$key is '$value', not WxH" ;;
    *)
        if [[ $value =~ ^([0-9]+)\ ([0-9]+)$ ]]; then
            x=${BASH_REMATCH[1]} y=${BASH_REMATCH[2]}
            client=${layout[${key%%.*}.client]}
            width=${client%x*} height=${client#*x}
            ((x < width && y < height)) || fault "$key at $x,$y lies outside its window's $client client area"
        else
            fault "$key is '$value', not X Y"
        fi
        ;;
    esac
done
[ $status -eq 0 ] && echo "ok: $(wc -w <<<"$keys") keys, each in its form"
exit $status
