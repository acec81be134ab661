# Shell helpers for tests that run the real program on a display server and
# watch its windows from outside, as a user would see them. Source this file.

# Runs "$@" every 0.1 s until it succeeds; fails after $timeout seconds. A
# test waits for what it checks, never for a fixed time.
timeout=10
wait_until() {
    local deadline=$((SECONDS + timeout))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

# The program runs on Qt's platform $1 (xcb under Xvfb, wayland under a
# compositor) whatever the caller's environment names, and at a scale only
# the test sets.
use_platform() {
    export QT_QPA_PLATFORM=$1
    unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_SCALE_FACTOR_ROUNDING_POLICY QT_ENABLE_HIGHDPI_SCALING \
        QT_FONT_DPI QT_WAYLAND_SHELL_INTEGRATION
    [[ $1 == wayland ]] || unset WAYLAND_DISPLAY
}

# A home, configuration, cache and runtime folder of the test's own below
# $1; the runtime folder is the user's alone, as Qt and Wayland require.
use_private_folders() {
    export HOME=$1/home XDG_CONFIG_HOME=$1/config XDG_CACHE_HOME=$1/cache XDG_RUNTIME_DIR=$1/runtime
    mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
    chmod 0700 "$XDG_RUNTIME_DIR"
}

# Runs the calling script again, once, on an X server of its own with a
# screen of $1 (WIDTHxHEIGHT) and a session bus; its arguments follow.
rerun_on_own_x_server() {
    local screen=$1
    shift
    [[ ${TAVRIN_ON_OWN_X_SERVER:-} == 1 ]] && return
    export TAVRIN_ON_OWN_X_SERVER=1
    exec xvfb-run -a -s "-screen 0 ${screen}x24 -noreset" dbus-run-session -- "$0" "$@"
}

# Starts openbox on the X server and waits until it manages windows (a window
# mapped before that may stay unmapped). With $1, openbox keeps that many
# pixels at the screen's left edge free, as for a dock there: a maximized
# window then starts to its right. Its configuration is written into $work.
start_window_manager() {
    local config=()
    if [[ -n ${1:-} ]]; then
        printf '<openbox_config xmlns="http://openbox.org/3.4/rc"><margins><left>%d</left></margins></openbox_config>\n' \
            "$1" >"$work/openbox.xml"
        config=(--config-file "$work/openbox.xml")
    fi
    openbox "${config[@]}" --startup "touch $work/wm-ready" >"$work/openbox.log" 2>&1 &
    wait_until test -e "$work/wm-ready"
}

# What a test that reads the program through AT-SPI needs, when something is
# missing: its name, for the test to skip with.
missing_for_reading() {
    local tool
    for tool in "$@" dbus-run-session dbus-send; do
        command -v "$tool" >/dev/null || { echo "$tool is not installed"; return 0; }
    done
    accessibility_launcher >/dev/null || { echo "at-spi-bus-launcher (at-spi2-core) is not installed"; return 0; }
    # Debian's own Python, which python3-gi and gir1.2-atspi-2.0 serve.
    /usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
        { echo "python3-gi with gir1.2-atspi-2.0 is not installed"; return 0; }
    return 1
}

# The accessibility bus launcher, where Debian's at-spi2-core puts it.
accessibility_launcher() {
    local candidate
    for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
        [[ -x $candidate ]] && { echo "$candidate"; return 0; }
    done
    return 1
}

accessibility_bus_ready() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1
}

# Starts the accessibility bus on the session bus (dbus-run-session) and waits
# for it: the program looks for it once, when it starts.
start_accessibility_bus() {
    local launcher
    launcher=$(accessibility_launcher) || return 1
    "$launcher" --launch-immediately >"$work/launcher.log" 2>&1 &
    wait_until accessibility_bus_ready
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
