# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The windows' designed corners ("211,36"), client sizes ("1068x589") and
# the centres of the controls clicked ("514 503"), by key ("index.client"),
# as gamelayout prints them from the window descriptions. Sourced by the
# tests that play the real program from outside, which then call
#   read_layout COMMAND...    the command that runs gamelayout
declare -gA layout
read_layout() {
    local key value
    while read -r key value; do
        layout[$key]=$value
    done < <("$@" | tr -d '\r')
    [ "${#layout[@]}" -gt 0 ] || { echo "FAIL: gamelayout printed nothing"; exit 1; }
}
# Called inside $(...), where a failure's words would be taken as the value.
designed() {
    [ -n "${layout[$1]:-}" ] || { echo "FAIL: gamelayout printed no $1" >&2; exit 1; }
    echo "${layout[$1]}"
}
# The screen point of a control's centre, from its window's client corner.
at() {
    local x y
    read -r x y <<<"$(designed "$1")"
    echo "$(($2 + x)) $(($3 + y))"
}
