#!/usr/bin/env bash
# Builds the Debian package, installs it with apt-get as a user would, starts
# the installed program from its launcher's command on an X server, and
# removes the package again, leaving nothing behind. Needs root (CI runs as
# root); elsewhere it is skipped.
#   package_test.sh BUILD_DIR
set -euo pipefail
build=$1
if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: installing a package needs root"
    exit 77
fi
if dpkg-query -W -f='${Status}' tavrin 2>/dev/null | grep -q 'install ok installed'; then
    echo "SKIP: a tavrin package is installed on this machine already"
    exit 77
fi

out=$(mktemp -d)
trap 'dpkg -r tavrin >/dev/null 2>&1 || true; rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$out" && cpack --config "$build/CPackConfig.cmake" -B "$out" >/dev/null)
deb=$(ls "$out"/tavrin_*.deb) || fail "no package was made"
chmod 755 "$out"
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >/dev/null

launcher=/usr/share/applications/com.example.Tavrin.desktop
[ -f "$launcher" ] || fail "the launcher was not installed"
command=$(sed -n 's/^Exec=//p' "$launcher")
[ "$(command -v "$command")" = /usr/bin/tavrin ] || fail "the launcher's command is not the installed program"

# Start it as the desktop's menu would and see its window.
home=$(mktemp -d)
runtime=$(mktemp -d) && chmod 700 "$runtime"
HOME=$home XDG_CONFIG_HOME=$home/.config XDG_RUNTIME_DIR=$runtime \
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" bash -c '
        "$0" & pid=$!
        for _ in $(seq 100); do
            xdotool search --onlyvisible --name "^Tavrin v1\.20$" >/dev/null 2>&1 && { kill $pid; exit 0; }
            sleep 0.1
        done
        kill $pid; exit 1' "$command" || fail "the installed program showed no window"
rm -rf "$home" "$runtime"

DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq tavrin >/dev/null
for f in /usr/bin/tavrin "$launcher" /usr/share/icons/hicolor/scalable/apps/tavrin.svg; do
    [ ! -e "$f" ] || fail "$f is left after removing the package"
done
echo PASS
