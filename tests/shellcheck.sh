#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every shell script of the tree passes shellcheck, with no finding of any
# severity. A script is a file that git tracks whose name ends in .sh or
# whose first line starts it with sh or bash. Sourced files are followed
# from the tree's top, where their "# shellcheck source=" paths start.
# Outside a git checkout (a source package) the list cannot be made, and the
# test says so and is skipped (exit 77).
#   tests/shellcheck.sh SOURCE-DIR
set -eu
root=$1
cd "$root"
[ -e .git ] || { echo "shellcheck.sh lists the scripts with git: $root is no git checkout"; exit 77; }
command -v shellcheck >/dev/null || { echo "missing shellcheck"; exit 1; }
files=$(git ls-files)

scripts=()
while IFS= read -r file; do
    [ -f "$file" ] || continue
    case $file in
    *.sh) scripts+=("$file") ;;
    *) if head -n 1 "$file" | grep -Eq '^#!(/usr)?/bin/(env +)?(ba)?sh( |$)'; then scripts+=("$file"); fi ;;
    esac
done < <(LC_ALL=C sort <<<"$files")
[ ${#scripts[@]} -gt 0 ] || { echo "found no shell scripts in $root"; exit 1; }

shellcheck --external-sources --format=gcc "${scripts[@]}"
echo "ok: ${#scripts[@]} scripts pass shellcheck"
