#!/usr/bin/env bash
# A person's road through Tavrin on a real X server with a window manager:
# type a name, pick March 21 (Aries), ask for the reading, see the maximized
# main window with the reading marked, go Back, ask again, Exit.
# Run as: xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" reading_e2e.sh TAVRIN PROBE
set -euo pipefail
tavrin=$1
probe=$2

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb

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

# Waits up to 15 s for a visible window titled "Tavrin v1.20" of the given
# width (0: any) and prints its id.
window_of_width() {
    local width=$1
    for _ in $(seq 150); do
        for id in $(xdotool search --onlyvisible --name '^Tavrin v1\.20$' 2>/dev/null); do
            local w
            w=$(xdotool getwindowgeometry "$id" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')
            if [ "$width" = 0 ] || [ "$w" = "$width" ]; then echo "$id"; return 0; fi
        done
        sleep 0.1
    done
    return 1
}

highlight() { "$probe" EC1CD2; }

# openbox runs its startup command once it manages windows; a window mapped
# before that may stay unmapped.
openbox --startup "touch $work/wm-ready" >/dev/null 2>&1 &
for _ in $(seq 100); do [ -e "$work/wm-ready" ] && break; sleep 0.1; done
[ -e "$work/wm-ready" ] || fail "the window manager did not start"

"$tavrin" >"$work/tavrin.log" 2>&1 &
app=$!

form=$(window_of_width 496) || fail "the entry form did not appear"
xdotool windowactivate --sync "$form"
[ "$(highlight | cut -d' ' -f1)" = 0 ] || fail "highlight colour on screen before any reading"

xdotool type --delay 30 "ann"
xdotool key Tab
for _ in $(seq 20); do xdotool key Down; done   # day 21
xdotool key Tab Down Down                          # March
xdotool key alt+k

main=$(window_of_width 1280) || fail "the main window did not open maximized"
sleep 0.5
read -r count left top right bottom < <(highlight)
echo "highlight: $count px in ($left,$top)-($right,$bottom)"
# Chokmah's circle (top at 1080 twips) down to Tiphereth's (bottom at 4215)
# with the path between them: about 209 px high.
[ "$count" -gt 2500 ] || fail "too little highlight on screen ($count px)"
height=$((bottom - top))
[ "$height" -ge 190 ] && [ "$height" -le 230 ] || fail "highlight spans $height px, not the two spheres of Aries"

xdotool windowactivate --sync "$main"
xdotool key alt+b
window_of_width 496 >/dev/null || fail "Back did not show the entry form"
sleep 0.3
[ "$(highlight | cut -d' ' -f1)" = 0 ] || fail "the reading is still on screen after Back"

form=$(window_of_width 496)
xdotool windowactivate --sync "$form"
xdotool key alt+k
main=$(window_of_width 1280) || fail "a second reading did not open"
xdotool windowactivate --sync "$main"
xdotool key alt+e

for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && fail "Exit did not end the program"
wait "$app" || fail "the program ended with status $?"
echo "PASS"
