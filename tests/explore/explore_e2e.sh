#!/usr/bin/env bash
# The explorer in the real program on an X server of its own with openbox:
# opened from the entry form before any reading, then from a reading's
# diagram by a click on a path's name and on a sphere; Exit with the
# explorer open ends the program with status 0. An AT-SPI client finds the
# controls; xdotool clicks and types. Exits 77 (skipped) when a tool it
# needs is not installed.
# Run as: explore_e2e.sh TAVRIN CLIENT
set -euo pipefail
tavrin=$1
client=$2

source "$(dirname "$0")/../support/program_windows.sh"

if missing=$(missing_for_reading xvfb-run xdotool openbox); then
    echo "SKIP: $missing"
    exit 77
fi
rerun_on_own_x_server 1280x1024 "$@"

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
use_private_folders "$work"
use_platform xcb

fail() {
    echo "FAIL: $*" >&2
    cat "$work/tavrin.log" >&2 2>/dev/null || true
    exit 1
}

start_window_manager || fail "the window manager did not start"
start_accessibility_bus || fail "the accessibility bus did not start"

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$tavrin" >"$work/tavrin.log" 2>&1 &
app=$!

timeout 60 /usr/bin/python3 "$client" || fail "the way into the explorer is wrong"
wait_for_end "$app" || fail "Exit with the explorer open did not end the program"
((status == 0)) || fail "the program ended with status $status"
echo "PASS"
