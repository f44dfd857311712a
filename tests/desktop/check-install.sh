#!/bin/sh
# Installs the build into a fresh prefix and checks that exactly the desktop
# program's files land there with the usual modes, and that the installed checker
# finds the installed base clean.   check-install.sh BUILD_DIR PREFIX APP_ID
set -eu
build=$1 prefix=$2 id=$3
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
found=$(cd "$prefix" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
wanted=$(LC_ALL=C sort <<EOF_LIST
bin/vertigrad
bin/vertigrad-base
lib/vertigrad/libvertigrad-sound.so
share/vertigrad/Gamedata/base.dat
share/applications/$id.desktop
share/metainfo/$id.metainfo.xml
share/icons/hicolor/16x16/apps/$id.png
share/icons/hicolor/24x24/apps/$id.png
share/icons/hicolor/32x32/apps/$id.png
share/icons/hicolor/48x48/apps/$id.png
share/icons/hicolor/64x64/apps/$id.png
share/icons/hicolor/128x128/apps/$id.png
share/icons/hicolor/256x256/apps/$id.png
share/icons/hicolor/scalable/apps/$id.svg
EOF_LIST
)
if [ "$found" != "$wanted" ]; then
    echo "installed files differ from what a desktop program needs (- wanted, + found):" >&2
    printf '%s\n' "$wanted" > "$prefix.wanted"
    printf '%s\n' "$found" > "$prefix.found"
    diff -u "$prefix.wanted" "$prefix.found" >&2 || true
    exit 1
fi
# Programs 0755, other files 0644, folders 0755, whatever the umask of whoever installs.
(cd "$prefix" && find . -mindepth 1 -printf '%M %p\n') | "$(dirname "$0")/usual-modes.sh" >"$prefix.unusual" || {
    echo "installed with an unusual mode:" >&2
    cat "$prefix.unusual" >&2
    exit 1
}
"$prefix/bin/vertigrad-base" check "$prefix/share/vertigrad/Gamedata/base.dat" >"$prefix.check" || {
    echo "vertigrad-base does not find the installed base clean:" >&2
    cat "$prefix.check" >&2
    exit 1
}
cmp "$prefix/share/vertigrad/Gamedata/base.dat" "$(dirname "$0")/../../Gamedata/base.dat"
# Each icon is the size its folder says.
for size in 16 24 32 48 64 128 256; do
    file "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png" | grep -q "PNG image data, $size x $size," || {
        echo "the ${size}x${size} icon is not $size pixels square" >&2
        exit 1
    }
done
grep -q "^Exec=vertigrad$" "$prefix/share/applications/$id.desktop"
grep -q "^Icon=$id$" "$prefix/share/applications/$id.desktop"
echo "installed $(echo "$found" | wc -l) files into $prefix"
