#!/bin/sh
# Packs the build with cpack -G DEB and checks the package: the installed files
# under /usr (the game and its base checker) and their modes, the menu entry, and its
# relations: the libraries it links and what scripts/packages.list gives the .deb.
#   check-deb.sh BUILD_DIR WORK_DIR APP_ID
set -eu
build=$1 work=$2 id=$3
here=$(dirname "$0")
rm -rf "$work"
mkdir -p "$work"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log" >&2
    exit 1
}
deb=$(ls "$work"/vertigrad_*.deb)
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in ./usr/bin/vertigrad ./usr/bin/vertigrad-base ./usr/share/vertigrad/Gamedata/base.dat \
            "./usr/share/applications/$id.desktop" "./usr/share/metainfo/$id.metainfo.xml" \
            "./usr/share/icons/hicolor/48x48/apps/$id.png" "./usr/share/icons/hicolor/scalable/apps/$id.svg"; do
    echo "$contents" | grep -qx "$path" || { echo "the package lacks $path" >&2; exit 1; }
done
# Whatever the umask of whoever built it, nothing in it is writable but by its owner.
dpkg-deb -c "$deb" | awk '{print $1, $6}' >"$work/modes"
"$here/usual-modes.sh" <"$work/modes" >"$work/unusual" || {
    echo "entries of the package with an unusual mode:" >&2
    cat "$work/unusual" >&2
    exit 1
}
# The package names of a relation field, one a line, sorted, without versions.
related() { # field
    dpkg-deb -f "$deb" "$1" | tr ',|' '\n\n' | sed 's/(.*)//; s/^ *//; s/ *$//; /^$/d' | LC_ALL=C sort -u
}
listed() { # purpose; a line of alternatives (a|b) gives each
    "$here/../../scripts/list-packages" "$1" debian | tr '|' '\n' | LC_ALL=C sort -u
}
# Depends holds the list's packages and the Qt libraries dpkg-shlibdeps finds, each
# by one of its names (a|b: the releases name it differently).
related Depends >"$work/depends"
depends=$(dpkg-deb -f "$deb" Depends)
lacking=$(for purpose in deb-depends deb-linked; do "$here/../../scripts/list-packages" $purpose debian; done |
          while read -r names; do
              echo "$names" | tr '|' '\n' | grep -qxFf - "$work/depends" || echo "$names" | sed 's/|/ or /g'
          done | paste -sd ',' - | sed 's/,/, /g')
[ -z "$lacking" ] || { echo "Depends lacks $lacking: $depends" >&2; exit 1; }
# Recommends and Suggests hold exactly the list's packages.
for relation in Recommends:deb-recommends Suggests:deb-suggests; do
    field=${relation%%:*} purpose=${relation#*:}
    [ "$(related "$field")" = "$(listed "$purpose")" ] || {
        echo "$field: \"$(dpkg-deb -f "$deb" "$field")\"; scripts/packages.list gives $purpose:" \
             "$(listed "$purpose" | tr '\n' ' ')" >&2
        exit 1
    }
done
[ "$(dpkg-deb -f "$deb" Section)" = games ] || { echo "not in the games section" >&2; exit 1; }
# The menu entry starts what the package installs, by a name found on PATH.
dpkg-deb -x "$deb" "$work/root"
exec_line=$(sed -n 's/^Exec=//p' "$work/root/usr/share/applications/$id.desktop")
[ -x "$work/root/usr/bin/$exec_line" ] || { echo "Exec=$exec_line is not in /usr/bin" >&2; exit 1; }
# The packed checker, stripped, still runs and answers in Russian.
"$work/root/usr/bin/vertigrad-base" --help | grep -q "^Использование: vertigrad-base check" || {
    echo "the packed vertigrad-base does not print its help" >&2
    exit 1
}
echo "$(basename "$deb"): Depends: $depends"
