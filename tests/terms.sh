#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Vietnamese texts for teachers (README, the Windows guide, the teachers'
# programs' translations) call each thing one way: a word given up for
# another must not come back. Each row: the word given up, the word used,
# and the files it must not be in.
#   terms.sh SOURCE-DIR
set -euo pipefail
cd "$1"
texts="README.vi.md tools/windows/HUONG-DAN.txt tools/assetcheck/assetrules_vi.ts tools/classfolder/classfolder_vi.ts"
rows=(
    "giải nén|trích xuất|$texts"
    "người quản trị phòng máy|người quản lý phòng máy|$texts"
    "tệp hình|ảnh|$texts"
    "chương trình tạo thư mục lớp|công cụ thư mục lớp|$texts"
    "THƯ_MỤC|THƯ-MỤC|$texts"
    "khi chuột chỉ vào|khi đưa chuột lên|$texts"
    "đưa chuột qua|đưa chuột lên|$texts"
    "menu Start|menu Bắt đầu (Start)|$texts"
)
failures=0
checked=0
for row in "${rows[@]}"; do
    IFS='|' read -r old new files <<<"$row"
    read -r -a files <<<"$files"
    [ "${#files[@]}" -gt 0 ] || { echo "FAIL: no files for \"$old\""; exit 1; }
    for file in "${files[@]}"; do
        [ -f "$file" ] || { echo "FAIL: no file $file"; exit 1; }
        if found=$(LC_ALL=C.UTF-8 grep -n -i -F -- "$old" "$file"); then
            echo "FAIL: $file says \"$old\" where the texts say \"$new\":"
            echo "$found"
            failures=$((failures + 1))
        fi
        checked=$((checked + 1))
    done
done
[ "$failures" -eq 0 ] || exit 1
echo "ok: ${#rows[@]} words given up, none in $checked file checks"
