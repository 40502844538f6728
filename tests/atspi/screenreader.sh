#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Uses a real program as a screen reader does: on a virtual X display of its
# own, with a D-Bus session of its own, the accessibility bus and its
# registry. Starts every service it uses and stops them all again.
#   screenreader.sh SCRIPT.py PROGRAM ASSETS_DIR [ARGUMENT...]
# SCRIPT.py (screenreader.py for the game, classfolder.py for the tool)
# drives PROGRAM through the bus; the arguments after ASSETS_DIR are its own.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
script=$1
program=$2
assets=$3
launcher=/usr/libexec/at-spi-bus-launcher

for tool in Xvfb openbox xprop dbus-daemon dbus-send; do
    command -v "$tool" >/dev/null || { echo "missing $tool"; exit 1; }
done
# Without the accessibility bus (at-spi2-core) or pyatspi there is nothing to
# listen with: 77, which the tests that may be skipped are told means so.
[ -x "$launcher" ] || { echo "missing $launcher (at-spi2-core)"; exit 77; }
# Debian's pyatspi is for Debian's own Python, which a python3 of a
# developer's own may hide.
python=""
for candidate in python3 /usr/bin/python3; do
    if "$candidate" -c 'import pyatspi' 2>/dev/null; then python=$candidate; break; fi
done
[ -n "$python" ] || { echo "missing python3-pyatspi"; exit 77; }

pids=()
stop() {
    # The launcher's own children (the accessibility bus and the registry)
    # first, then what this script started, newest first.
    if [ -n "${launcherpid:-}" ]; then
        for child in $(pgrep -P "$launcherpid" 2>/dev/null); do
            kill "$child" 2>/dev/null || true
        done
    fi
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[$i]}" 2>/dev/null || true
    done
    rm -rf "$work"
}
work=$(mktemp -d)
trap stop EXIT

# Without -noreset the server starts afresh whenever its last client goes
# (the bus launcher looks at it and leaves), and refuses whoever connects
# in that moment.
exec 3< <(Xvfb -displayfd 1 -screen 0 1400x900x24 -nolisten tcp -noreset 2>/dev/null)
pids+=("$!")
read -r -t 20 display <&3 || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$display"

# A session bus of our own, forgetting the caller's.
dbus-daemon --session --nofork --nopidfile --print-address=4 4>"$work/address" &
pids+=("$!")
for _ in $(seq 100); do [ -s "$work/address" ] && break; sleep 0.05; done
[ -s "$work/address" ] || { echo "the session bus did not start"; exit 1; }
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/address")
export DBUS_SESSION_BUS_ADDRESS
unset AT_SPI_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_ACCESSIBILITY
export NO_AT_BRIDGE=0 GSETTINGS_BACKEND=memory HOME="$work"

# The accessibility bus; its registry starts with it.
"$launcher" --launch-immediately &
launcherpid=$!
pids+=("$launcherpid")
# Asked too early, the session bus would start a second one.
for _ in $(seq 200); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q "boolean true" && break
    sleep 0.05
done
# What a screen reader does when it starts: switch accessibility on, which
# makes Qt bring its bridge up.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null

# A window manager, which activates a window as it opens, as a desktop does.
# It is up once it names its check window on the root window.
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=("$!")
wm_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
for _ in $(seq 600); do wm_up && break; sleep 0.05; done
wm_up || { echo "the window manager did not start:"; cat "$work/openbox.log"; exit 1; }

unset QT_QPA_PLATFORM
"$python" "$here/$script" "$program" "$assets" "${@:4}"
