#!/usr/bin/env bash
# Starts the real program on the X server of `xvfb-run -a` and watches its
# windows from outside, as a user would see them.
#   startup_test.sh <tavrin executable> second-start-refused | start-after-kill | first-start-remembers-today
set -euo pipefail

program=$1
case_name=$2
app_name=$(basename "$program")
app_name=${app_name%%.*}

work=$(mktemp -d)
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 0700 "$XDG_RUNTIME_DIR"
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

# Runs "$@" every 0.1 s until it succeeds; fails after $timeout seconds.
timeout=10
wait_until() {
    local deadline=$((SECONDS + timeout))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

start_program() {
    "$program" >"$work/out.$1" 2>&1 &
    started+=($!)
    eval "$1=$!"
}

# The viewable top-level windows of process $1, one "id name" a line.
windows_of() {
    local id
    for id in $(xwininfo -root -children | awk '/^ +0x/ {print $1}'); do
        xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' || continue
        [[ $(xprop -id "$id" _NET_WM_PID 2>/dev/null) == *" = $1" ]] || continue
        echo "$id $(xprop -id "$id" WM_NAME | sed -n 's/^WM_NAME([A-Z_]*) = "\(.*\)"$/\1/p')"
    done
}

has_window_named() {
    windows_of "$1" | grep -q " $2\$"
}

running() {
    kill -0 "$1" 2>/dev/null && [[ $(ps -o stat= -p "$1") != Z* ]]
}

# Waits for process $1 to end; its exit status becomes $status.
wait_for_end() {
    wait_until bash -c "! kill -0 $1 2>/dev/null || [[ \$(ps -o stat= -p $1) == Z* ]]" || return 1
    status=0
    wait "$1" || status=$?
}

entry_caption='Tavrin v1.20'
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

    # The key "Duration" and today's date, each character's code plus 85:
    # QSettings writes the key with %XX escapes and the value in UTF-8.
    scrambled() {
        local text=$1 escape=$2 out='' code i
        for ((i = 0; i < ${#text}; i++)); do
            code=$(($(printf '%d' "'${text:i:1}") + 85))
            if [[ $escape == key ]]; then
                out+=$(printf '%%%02X' "$code")
            else
                out+=$(printf '\\x%02X\\x%02X' $((0xC0 | code >> 6)) $((0x80 | (code & 0x3F))))
            fi
        done
        printf '%s' "$out"
    }
    today=$(date +%Y-%m-%d)
    expected_line="$(scrambled Duration key)=$(printf "$(scrambled "$today" value)")"
    LC_ALL=C grep -qxF '[Settings]' "$settings_file" || fail "no [Settings] section in $settings_file"
    LC_ALL=C grep -qxF "$expected_line" "$settings_file" || fail "today is not stored scrambled: $(od -c "$settings_file")"
    ! LC_ALL=C grep -qF -e Duration -e "$today" "$settings_file" || fail "the settings file holds plain text"
    ;;
*)
    fail "unknown case $case_name"
    ;;
esac
echo "PASS: $case_name"
