#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program under Wine with its exit status, without Wine's
# own debugging chatter.
export WINEDEBUG=${WINEDEBUG:--all}
exec wine "$@"
