#!/usr/bin/env bash
# The real program as a screen reader sees it: on a private X server and
# session bus with the accessibility bus running, an AT-SPI client reads the
# entry form, asks for a reading with the keyboard and reads the sphere that
# gets the focus. Exits 77 (skipped) when a tool it needs is not installed.
# Run as: screen_reader_test.sh TAVRIN CLIENT
set -euo pipefail
tavrin=$1
client=$2

skip() { echo "SKIP: $*"; exit 77; }

launcher=
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$candidate" ] && launcher=$candidate && break
done

if [ "${TAVRIN_A11Y_INSIDE:-}" != 1 ]; then
    for tool in xvfb-run dbus-run-session xdotool openbox; do
        command -v "$tool" >/dev/null || skip "$tool is not installed"
    done
    [ -n "$launcher" ] || skip "at-spi-bus-launcher (at-spi2-core) is not installed"
    # Debian's own Python, which python3-gi and gir1.2-atspi-2.0 serve.
    /usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
        skip "python3-gi with gir1.2-atspi-2.0 is not installed"
    export TAVRIN_A11Y_INSIDE=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" dbus-run-session -- "$0" "$@"
fi

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

fail() {
    echo "FAIL: $*" >&2
    cat "$work/tavrin.log" >&2 2>/dev/null || true
    exit 1
}

# openbox runs its startup command once it manages windows.
openbox --startup "touch $work/wm-ready" >/dev/null 2>&1 &
for _ in $(seq 100); do [ -e "$work/wm-ready" ] && break; sleep 0.1; done
[ -e "$work/wm-ready" ] || fail "the window manager did not start"

# The accessibility bus must be there before the program looks for it.
"$launcher" --launch-immediately >"$work/launcher.log" 2>&1 &
bus_ready() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1
}
for _ in $(seq 100); do bus_ready && break; sleep 0.1; done
bus_ready || fail "the accessibility bus did not start"

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$tavrin" >"$work/tavrin.log" 2>&1 &
app=$!

timeout 40 /usr/bin/python3 "$client" || fail "the screen reader's view is wrong"
kill -0 "$app" 2>/dev/null || fail "the program ended while it was read"
echo "PASS"
