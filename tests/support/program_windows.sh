# Shell helpers for tests that run the real program on an X server and watch
# its windows from outside, as a user would see them. Source this file.

# Runs "$@" every 0.1 s until it succeeds; fails after $timeout seconds.
timeout=10
wait_until() {
    local deadline=$((SECONDS + timeout))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

# The viewable top-level windows of process $1, one "id name" a line.
windows_of() {
    local id
    for id in $(xwininfo -root -children | awk '/^ +0x/ {print $1}'); do
        xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' || continue
        [[ $(xprop -id "$id" _NET_WM_PID 2>/dev/null) == *" = $1" ]] || continue
        echo "$id $(xprop -id "$id" WM_NAME 2>/dev/null | sed -n 's/^WM_NAME([A-Z_]*) = "\(.*\)"$/\1/p')"
    done
}

has_window_named() {
    windows_of "$1" | grep -q " $2\$"
}

# Process $1 shows exactly one window, named $2 and other than window $3;
# its id goes into $shown.
shows_alone() {
    local windows
    windows=$(windows_of "$1")
    [[ -n $windows && $(wc -l <<<"$windows") -eq 1 && $windows == *" $2" && ${windows%% *} != "${3:-}" ]] ||
        return 1
    shown=${windows%% *}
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

# Text $1 as the settings store writes it: each character's code plus 85.
# QSettings writes a key ($2 = key) with %XX escapes and a value ($2 = value)
# in UTF-8; the value comes out as printf escapes.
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

# The line of the settings file that holds the reminder date $1 (yyyy-MM-dd).
reminder_line() {
    printf '%s=%b' "$(scrambled Duration key)" "$(scrambled "$1" value)"
}
