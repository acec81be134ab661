#!/usr/bin/env bash
# Starts the real program on the X server of `xvfb-run -a` and watches its
# windows from outside, as a user would see them.
#   startup_test.sh <tavrin executable> second-start-refused | start-after-kill | first-start-remembers-today
set -euo pipefail

program=$1
case_name=$2
app_name=$(basename "$program")
app_name=${app_name%%.*}
source "$(dirname "$0")/../support/program_windows.sh"

work=$(mktemp -d)
use_private_folders "$work"
settings_file=$XDG_CONFIG_HOME/$app_name.ini
lock_file=$XDG_RUNTIME_DIR/$app_name.lock

started=()
cleanup() {
    for pid in "${started[@]}"; do
        { kill -9 "$pid" && wait "$pid"; } 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

use_platform xcb

start_program() {
    "$program" >"$work/out.$1" 2>&1 &
    started+=($!)
    eval "$1=$!"
}

entry_caption="Tavrin v${TAVRIN_VERSION:?the build names the version}"
box_title='Tavrin'

case $case_name in
second-start-refused)
    start_program first
    wait_until has_window_named "$first" "$entry_caption" || fail "the first copy shows no entry form"
    first_windows=$(windows_of "$first")
    settings_before=$(stat -c '%y %s' "$settings_file")

    start_program second
    wait_until has_window_named "$second" "$box_title" || fail "the second copy shows no message"
    second_windows=$(windows_of "$second")
    [[ $(wc -l <<<"$second_windows") -eq 1 ]] || fail "the second copy shows more than its message: $second_windows"
    box=${second_windows%% *}
    xprop -id "$box" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_DIALOG || fail "the message is not a dialog"
    running "$second" || fail "the second copy ended before its message was answered"

    xdotool windowfocus --sync "$box" key Return
    wait_for_end "$second" || fail "the second copy still runs after its message was answered"
    [[ $status -eq 0 ]] || fail "the second copy ended with status $status"

    running "$first" || fail "the first copy ended"
    [[ $(windows_of "$first") == "$first_windows" ]] || fail "the first copy's windows changed"
    [[ $(stat -c '%y %s' "$settings_file") == "$settings_before" ]] || fail "the second copy wrote the settings"
    ;;
start-after-kill)
    start_program first
    wait_until has_window_named "$first" "$entry_caption" || fail "the first copy shows no entry form"
    kill -9 "$first"
    wait "$first" 2>/dev/null || true
    [[ -e $lock_file ]] || fail "the killed copy left no lock to test with"

    start_program next
    wait_until has_window_named "$next" "$entry_caption" || fail "the start after a killed copy shows no entry form"
    ! has_window_named "$next" "$box_title" || fail "the start after a killed copy was refused"
    ;;
first-start-remembers-today)
    [[ ! -e $settings_file ]] || fail "the settings exist before the first start"
    start_program first
    wait_until has_window_named "$first" "$entry_caption" || fail "the first start shows no entry form"
    [[ $(windows_of "$first" | wc -l) -eq 1 ]] || fail "the first start shows more than the entry form"

    today=$(date +%Y-%m-%d)
    expected_line=$(reminder_line "$today")
    LC_ALL=C grep -qxF '[Settings]' "$settings_file" || fail "no [Settings] section in $settings_file"
    LC_ALL=C grep -qxF "$expected_line" "$settings_file" || fail "today is not stored scrambled: $(od -c "$settings_file")"
    ! LC_ALL=C grep -qF -e Duration -e "$today" "$settings_file" || fail "the settings file holds plain text"
    ;;
*)
    fail "unknown case $case_name"
    ;;
esac
echo "PASS: $case_name"
