#!/usr/bin/env bash
# A person's road through Tavrin on a real X server with a window manager:
# type a name, pick March 21 (Aries), ask for the reading, see the maximized
# main window with the reading marked, go Back, ask again, Exit.
# Run as: xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" reading_e2e.sh TAVRIN PROBE
set -euo pipefail
tavrin=$1
probe=$2

source "$(dirname "$0")/../support/program_windows.sh"

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
use_private_folders "$work"
# The probe, too, must look at the X server.
use_platform xcb

app=
fail() {
    echo "FAIL: $*" >&2
    for id in $(xdotool search --name 'Tavrin' 2>/dev/null); do
        echo "window $id '$(xdotool getwindowname "$id")'" >&2
        xdotool getwindowgeometry "$id" >&2
        xwininfo -id "$id" | grep -E 'Map State' >&2
    done
    kill -0 "$app" 2>/dev/null || echo "the program is not running" >&2
    cat "$work/tavrin.log" >&2 2>/dev/null || true
    exit 1
}

# Waits up to 15 s for a visible window titled "Tavrin v<version>" of the given
# width (0: any) and prints its id.
window_of_width() {
    local width=$1
    for _ in $(seq 150); do
        for id in $(xdotool search --onlyvisible --name "^Tavrin v${TAVRIN_VERSION//./\\.}\$" 2>/dev/null); do
            local w
            w=$(xdotool getwindowgeometry "$id" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')
            if [ "$width" = 0 ] || [ "$w" = "$width" ]; then echo "$id"; return 0; fi
        done
        sleep 0.1
    done
    return 1
}

highlight() { "$probe" EC1CD2; }

# The two spheres of Aries and the path between them are marked on screen:
# Chokmah's circle (top at 1080 twips) down to Tiphereth's (bottom at 4215),
# about 209 px high.
count=0 height=0
reading_marked() {
    local left top right bottom
    read -r count left top right bottom < <(highlight)
    height=$((bottom - top))
    ((count > 2500 && height >= 190 && height <= 230))
}

no_highlight() { [ "$(highlight | cut -d' ' -f1)" = 0 ]; }

start_window_manager || fail "the window manager did not start"

"$tavrin" >"$work/tavrin.log" 2>&1 &
app=$!

form=$(window_of_width 496) || fail "the entry form did not appear"
xdotool windowactivate --sync "$form"
no_highlight || fail "highlight colour on screen before any reading"

xdotool type --delay 30 "ann"
xdotool key Tab
for _ in $(seq 20); do xdotool key Down; done   # day 21
xdotool key Tab Down Down                          # March
xdotool key alt+k

main=$(window_of_width 1280) || fail "the main window did not open maximized"
wait_until reading_marked || fail "the highlight ($count px, $height px high) is not the two spheres of Aries"
echo "highlight: $count px, $height px high"

xdotool windowactivate --sync "$main"
xdotool key alt+b
window_of_width 496 >/dev/null || fail "Back did not show the entry form"
wait_until no_highlight || fail "the reading is still on screen after Back"

form=$(window_of_width 496)
xdotool windowactivate --sync "$form"
xdotool key alt+k
main=$(window_of_width 1280) || fail "a second reading did not open"
xdotool windowactivate --sync "$main"
xdotool key alt+e

wait_for_end "$app" || fail "Exit did not end the program"
((status == 0)) || fail "the program ended with status $status"
echo "PASS"
