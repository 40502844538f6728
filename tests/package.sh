#!/usr/bin/env bash
# Builds the Debian package with CPack and checks what it holds: the
# program, the launcher, the desktop entry, the icons and every picture and
# profile of assets/, nothing else, and the packages it depends on.
#   package.sh CPACK BUILD_DIR SOURCE_DIR LIBDIR
set -eu
cpack=$1
build=$2
source=$3
libdir=$4

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log"; fail "cpack did not build the package"; }
debs=("$work"/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one package, found: ${debs[*]}"
deb=${debs[0]}

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = hoclaptrinh ] || fail "package name is '$(field Package)'"
[ "$(field Section)" = games ] || fail "section is '$(field Section)'"
[ -n "$(field Maintainer)" ] || fail "no maintainer"
field Description | grep -q "Pascal" || fail "description: $(field Description)"

depends=$(field Depends)
for package in libqt6core6 libqt6gui6 libqt6widgets6 fonts-dejavu-core fonts-dejavu-extra; do
    echo "$depends" | tr ',' '\n' | grep -Eq "^ *$package( |\$)" \
        || fail "Depends lacks $package: $depends"
done

program="usr/$libdir/hoclaptrinh/hoclaptrinh"
expected=("$program" usr/bin/hoclaptrinh usr/share/applications/hoclaptrinh.desktop)
for size in 16 32 48 64 128 256; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/hoclaptrinh.png")
done
while IFS= read -r file; do
    expected+=("usr/share/hoclaptrinh/$file")
done < <(cd "$source/assets" && find img data -type f | sort)

# dpkg-deb -c: permissions, owner, size, date, time, ./path
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $1, $6 }' | sort -k2 >"$work/contents"
diff <(printf '%s\n' "${expected[@]}" | sort) <(cut -d' ' -f2- "$work/contents") \
    || fail "the package holds other files than expected (< expected, > in the package)"
for file in "$program" usr/bin/hoclaptrinh; do
    grep -q "^-rwxr-xr-x $file\$" "$work/contents" || fail "$file is not executable"
done

root="$work/root"
dpkg-deb -x "$deb" "$root"
while IFS= read -r file; do
    cmp -s "$source/assets/$file" "$root/usr/share/hoclaptrinh/$file" || fail "$file differs from assets/$file"
done < <(cd "$source/assets" && find img data -type f)

launcher="$root/usr/bin/hoclaptrinh"
grep -qx 'cd "/usr/share/hoclaptrinh" || exit 1' "$launcher" || fail "launcher: $(cat "$launcher")"
grep -qx "exec \"/$program\" \"\$@\"" "$launcher" || fail "launcher: $(cat "$launcher")"
sh -n "$launcher" || fail "the launcher is not a valid shell script"

entry="$root/usr/share/applications/hoclaptrinh.desktop"
for line in "Type=Application" "Name=Học lập trình" "Name[vi]=Học lập trình" "Icon=hoclaptrinh" \
            "Exec=hoclaptrinh" "Path=/usr/share/hoclaptrinh" "Categories=Education;Game;"; do
    grep -qxF "$line" "$entry" || fail "the desktop entry lacks '$line'"
done
grep -q '^Comment\[vi\]=.*Pascal' "$entry" || fail "the desktop entry lacks a Vietnamese comment"
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$entry" || fail "desktop-file-validate rejects the desktop entry"
else
    echo "desktop-file-validate is not installed (package desktop-file-utils): entry not validated"
fi
echo "$(basename "$deb"): ${#expected[@]} files, Depends: $depends"
