#!/usr/bin/env bash
# A reading on desktops other than the bench's: a dock at the screen's left
# edge, small screens, Qt's scale factor. On a private X server and session
# bus with openbox, an AT-SPI client checks where the main window's controls
# stand and brings the result window's lowest box into view with the mouse
# wheel. Exits 77 (skipped) when a tool it needs is not installed.
#   desktop_test.sh TAVRIN CLIENT WIDTHxHEIGHT DOCK SCALE WAYS
# DOCK: pixels the window manager keeps free at the left edge, as for a dock
# there; SCALE: QT_SCALE_FACTOR; WAYS: the ways the wheel must scroll
# ("down,right"; "none" when the box is in view from the start).
set -euo pipefail
tavrin=$1
client=$2
screen=$3
dock=$4
scale=$5
ways=${6//,/ }

source "$(dirname "$0")/../support/program_windows.sh"

if missing=$(missing_for_reading xvfb-run xdotool openbox); then
    echo "SKIP: $missing"
    exit 77
fi
rerun_on_own_x_server "$screen" "$@"

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
use_private_folders "$work"
use_platform xcb
export QT_SCALE_FACTOR=$scale QT_SCALE_FACTOR_ROUNDING_POLICY=PassThrough

fail() {
    echo "FAIL: $*" >&2
    cat "$work/tavrin.log" >&2 2>/dev/null || true
    exit 1
}

if ((dock > 0)); then
    start_window_manager "$dock" || fail "the window manager did not start"
else
    start_window_manager || fail "the window manager did not start"
fi
start_accessibility_bus || fail "the accessibility bus did not start"

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$tavrin" >"$work/tavrin.log" 2>&1 &
app=$!

turns=$(timeout 60 /usr/bin/python3 "$client" "${screen%x*}" "${screen#*x}" "$dock" "$scale") ||
    fail "the reading does not fit this desktop: $turns"
echo "$turns"
used=$(sed -n 's/^wheel turns: \([a-z ]*\);.*/\1/p' <<<"$turns" | tr ' ' '\n' | sort -u | xargs)
[[ ${used:-none} == "$(tr ' ' '\n' <<<"$ways" | sort -u | xargs)" ]] ||
    fail "the wheel scrolled ${used:-none}, not $ways"
kill -0 "$app" 2>/dev/null || fail "the program ended while it was read"
echo "PASS"
