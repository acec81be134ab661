#!/usr/bin/env bash
# The real program as a screen reader sees it: on a private X server and
# session bus with the accessibility bus running, an AT-SPI client reads the
# entry form, asks for a reading with the keyboard and reads the sphere that
# gets the focus. Exits 77 (skipped) when a tool it needs is not installed.
# With --ends, the client ends the program through its Exit, which must end
# it with status 0; otherwise the program must still run after the client.
# Run as: screen_reader_test.sh TAVRIN CLIENT [--ends]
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

timeout 60 /usr/bin/python3 "$client" || fail "the screen reader's view is wrong"
if [[ ${3:-} == --ends ]]; then
    wait_for_end "$app" || fail "Exit did not end the program"
    ((status == 0)) || fail "the program ended with status $status"
else
    kill -0 "$app" 2>/dev/null || fail "the program ended while it was read"
fi
echo "PASS"
