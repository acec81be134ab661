# Sourced by the benchmark scripts, with their own arguments: runs the
# calling script once more on an X server of its own (Xvfb 1280x1024x24,
# xcb, a session bus where there is one) and, in that run, starts openbox
# and gives the script a private home, removed when it ends.
#   source "$(dirname "$0")/display.sh" "$@"
if [ -z "${TAVRIN_BENCH_SERVER:-}" ]; then
    # A desktop session has a session bus; Qt asks it about menus and more.
    session=()
    command -v dbus-run-session >/dev/null && session=(dbus-run-session --)
    exec env TAVRIN_BENCH_SERVER=1 xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
        "${session[@]}" "$0" "$@" 2> >(grep -v '^dbus-daemon' >&2)
fi

work=$(mktemp -d)
wm=
cleanup() {
    [ -n "$wm" ] && kill "$wm" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# openbox runs its start-up command once it manages windows.
openbox --startup "touch $work/wm-ready" >/dev/null 2>&1 &
wm=$!
for _ in $(seq 100); do [ -e "$work/wm-ready" ] && break; sleep 0.1; done
