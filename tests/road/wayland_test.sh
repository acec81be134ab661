#!/usr/bin/env bash
# Tavrin under a Wayland compositor (weston, headless, drawn in memory by its
# pixman renderer), on Qt's wayland platform. Wayland lets a test neither
# type nor click, so an AT-SPI client drives the program as a screen reader
# would; weston's screenshots (it runs with --debug for them) show the
# colours. The entry form appears, a second copy is refused, the update
# question is answered, a reading opens maximized, Back, the About box, and
# Exit ends the program with status 0. Exits 77 (skipped) when a tool it
# needs is not installed.
#   wayland_test.sh TAVRIN CLIENT PROBE
set -euo pipefail
tavrin=$1
client=$2
probe=$3

source "$(dirname "$0")/../support/program_windows.sh"

if [ "${TAVRIN_WAYLAND_INSIDE:-}" != 1 ]; then
    if missing=$(missing_for_reading weston weston-screenshooter); then
        echo "SKIP: $missing"
        exit 77
    fi
    plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)
    [ -e "$plugins/platforms/libqwayland-generic.so" ] || { echo "SKIP: qt6-wayland is not installed"; exit 77; }
    export TAVRIN_WAYLAND_INSIDE=1
    exec dbus-run-session -- "$0" "$@"
fi

work=$(mktemp -d)
# weston, the accessibility bus and any copy of the program still running.
cleanup() {
    local running
    running=$(jobs -p)
    [[ -z $running ]] || kill $running 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
# The compositor's socket lives in the private runtime folder, which Wayland
# requires to be the user's alone.
use_private_folders "$work"
mkdir -p "$work/shots"
settings_file=$XDG_CONFIG_HOME/$(basename "$tavrin").ini

fail() {
    echo "FAIL: $*" >&2
    local log
    for log in "$work"/*.log; do
        [[ -s $log ]] && { echo "--- ${log##*/}" >&2; tail -n 20 "$log" >&2; }
    done
    exit 1
}

export WAYLAND_DISPLAY=tavrin-test
weston --backend=headless-backend.so --use-pixman --width=1280 --height=1024 --debug --idle-time=0 \
    --socket="$WAYLAND_DISPLAY" --log="$work/weston.log" >/dev/null 2>&1 &
wait_until test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" || fail "weston did not start"
use_platform wayland
start_accessibility_bus || fail "the accessibility bus did not start"

step() {
    timeout 60 /usr/bin/python3 "$client" "$1" || fail "step $1"
}

# Under a sanitizer build, an allocation that Qt's Wayland platform keeps to
# the end is reported from a module already unloaded, which no suppression of
# system libraries can name; the same program under X11 (the start-up, fault
# and reading tests) keeps its leak check.
start_program() {
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$tavrin" >"$work/$1.log" 2>&1 &
    eval "$1=$!"
}


# A screenshot of the whole output, as weston draws it.
shot=
take_shot() {
    rm -f "$work/shots"/*.png
    (cd "$work/shots" && weston-screenshooter >/dev/null 2>&1) || return 1
    shot=$(ls "$work/shots"/*.png 2>/dev/null | head -n 1)
    [[ -n $shot ]]
}

# Pixels of colour $1 in a fresh screenshot, and where: "count left top right bottom".
shown=
colour_count() {
    take_shot || return 1
    shown=$(QT_QPA_PLATFORM=offscreen "$probe" "$1" "$shot" 2>/dev/null)
}

# At least $2 pixels of colour $1 show, spanning at least $3 pixels across.
shows() {
    local count left top right bottom
    colour_count "$1" || return 1
    read -r count left top right bottom <<<"$shown"
    ((count >= $2 && right - left + 1 >= ${3:-0}))
}

shows_none() {
    colour_count "$1" && [[ ${shown%% *} == 0 ]]
}

form_green=C0FFC0 dark_blue=000040 strip_green=80FF80 highlight=EC1CD2

# The update question comes before the form when the stored date is stale.
printf '[Settings]\n%s\n' "$(reminder_line "$(date -d '-40 days' +%Y-%m-%d)")" >"$settings_file"
start_program first
step question
step form
# The form's dark blue frames on its light green, which shows between them
# across the whole 496 px width.
wait_until shows "$form_green" 3000 496 || fail "the entry form's light green does not show: $shown"
echo "entry form's green: $shown"
shows "$dark_blue" 80000 480 || fail "the entry form's dark blue does not show: $shown"
echo "entry form's dark blue: $shown"

start_program second
step refused
wait_for_end "$second" || fail "the refused copy still runs after OK"
((status == 0)) || fail "the refused copy ended with status $status"
running "$first" || fail "the first copy ended"

step reading
# Maximized: the title strip spans the whole output but for the 3 px borders
# of the window decoration Qt draws on Wayland; the marks show.
wait_until shows "$strip_green" 20000 1274 || fail "the main window is not maximized: title strip $shown"
wait_until shows "$highlight" 2500 || fail "the reading's marks do not show: $shown"
step about
step back
wait_until shows_none "$highlight" || fail "the reading still shows after Back: $shown"
step about
step exit
wait_for_end "$first" || fail "Exit did not end the program"
((status == 0)) || fail "the program ended with status $status"
grep -qx '[[]Settings[]]' "$settings_file" || fail "the settings were lost"
echo "PASS"
