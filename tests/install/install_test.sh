#!/usr/bin/env bash
# Installs the built program into a temporary prefix and checks that a
# desktop finds everything in its standard place, valid.
#   install_test.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }
expect() { [ -e "$prefix/$1" ] || fail "missing $1"; }

expect bin/tavrin
[ -x "$prefix/bin/tavrin" ] || fail "bin/tavrin is not executable"
expect share/applications/com.example.Tavrin.desktop
expect share/metainfo/com.example.Tavrin.metainfo.xml
expect share/icons/hicolor/scalable/apps/tavrin.svg
for size in 16 24 32 48 64 128 256; do
    png=share/icons/hicolor/${size}x${size}/apps/tavrin.png
    expect "$png"
    # The PNG header holds width and height at bytes 16..23.
    read -r w h < <(od -An -tu1 -j16 -N8 "$prefix/$png" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
    [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "$png is ${w}x${h}"
done
grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/tavrin.svg" || fail "the scalable icon is no SVG"

desktop-file-validate "$prefix/share/applications/com.example.Tavrin.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/com.example.Tavrin.metainfo.xml" >/dev/null
grep -q '^Exec=tavrin$' "$prefix/share/applications/com.example.Tavrin.desktop" || fail "launcher does not start tavrin"
echo PASS
