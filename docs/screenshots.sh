#!/usr/bin/env bash
# The README's pictures, taken from the real program: on an X server of its
# own (1280x800, openbox) with a private home and configuration folder, it
# starts Tavrin, types a name, picks 14 April 1990, grabs the entry form,
# asks for the reading and grabs the main window.
#   docs/screenshots.sh BUILD           writes docs/entry-form.png and docs/reading.png
#   docs/screenshots.sh BUILD --check   takes them again and compares them with those
# BUILD is a build folder (build/). The check passes when each new picture
# has the size of the one in docs/ and at most 2 in 1000 of its pixels
# differ from it by more than 10% in color: another machine's fonts may
# draw a glyph's edge a little differently, a changed window does not pass.
# It exits 77 (skipped) when a tool it needs is not installed.
set -euo pipefail
build=$(realpath "$1")
mode=${2:-write}
docs=$(dirname "$(realpath "$0")")
tavrin=$build/shell/tavrin

source "$docs/../tests/support/program_windows.sh"

for tool in xvfb-run dbus-run-session openbox xdotool xwininfo import compare identify; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
[[ -x $tavrin ]] || { echo "no program at $tavrin: build it first (cmake --build $1 --target tavrin)" >&2; exit 1; }
rerun_on_own_x_server 1280x800 "$@"

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
use_private_folders "$work"
use_platform xcb

fail() {
    echo "FAIL: $*" >&2
    cat "$work/tavrin.log" >&2 2>/dev/null || true
    exit 1
}

# The id of the program's window named "Tavrin v..." that is $1 pixels
# wide, into $shown.
window_of_width() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$app" --name '^Tavrin v' 2>/dev/null); do
        [[ $(xwininfo -id "$id" | awk '/^ +Width:/ {print $2}') == "$1" ]] && { shown=$id; return 0; }
    done
    return 1
}

# Grabs window $1 into $2 once two grabs in a row are the same: the window
# has finished painting.
grab() {
    import -window "$1" "png:$work/last.png"
    local tries
    for tries in $(seq 50); do
        sleep 0.1
        import -window "$1" "png:$2"
        [[ $(compare -metric AE "$work/last.png" "$2" null: 2>&1 || true) == 0 ]] && return 0
        cp "$2" "$work/last.png"
    done
    fail "window $1 kept changing"
}

start_window_manager || fail "the window manager did not start"
"$tavrin" >"$work/tavrin.log" 2>&1 &
app=$!

wait_until window_of_width 496 || fail "the entry form did not appear"
xdotool windowactivate --sync "$shown"
xdotool type --delay 30 "anna"
xdotool key Tab && xdotool key --repeat 13 Down    # day 14
xdotool key Tab && xdotool key --repeat 3 Down     # April
xdotool key Tab && xdotool key --repeat 90 Down    # 1990
grab "$shown" "$work/entry-form.png"

xdotool key alt+k
wait_until window_of_width 1280 || fail "the reading did not open maximized"
grab "$shown" "$work/reading.png"
xdotool key alt+e
wait_for_end "$app" || fail "Exit did not end the program"

pictures=(entry-form.png reading.png)
if [[ $mode != --check ]]; then
    for picture in "${pictures[@]}"; do
        cp "$work/$picture" "$docs/$picture"
        echo "wrote docs/$picture"
    done
    exit 0
fi

stale=0
for picture in "${pictures[@]}"; do
    old=$docs/$picture new=$work/$picture
    size_old=$(identify -format '%wx%h' "$old") size_new=$(identify -format '%wx%h' "$new")
    if [[ $size_old != "$size_new" ]]; then
        echo "docs/$picture is $size_old, the window now $size_new"
        stale=1
        continue
    fi
    # ImageMagick may print a large count as 1.2e+06.
    differing=$(compare -metric AE -fuzz 10% "$old" "$new" null: 2>&1 || true)
    differing=$(awk -v count="$differing" 'BEGIN { printf "%d", count }')
    pixels=$((${size_old%x*} * ${size_old#*x}))
    echo "docs/$picture: $differing of $pixels pixels differ by more than 10%"
    ((differing * 1000 <= pixels * 2)) || stale=1
done
((stale == 0)) || fail "the pictures in docs/ are not the program's windows any more: run docs/screenshots.sh $1"
echo "PASS"
