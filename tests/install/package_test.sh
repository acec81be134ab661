#!/usr/bin/env bash
# Makes the Debian package with CPack and checks it without installing it:
# lintian finds no error and no warning, its dependencies resolve, its files
# unpack, and the unpacked program, started from its launcher's command,
# shows its window on an X server of its own.
#
# TAVRIN_TEST_REAL_INSTALL=1 also installs the package with apt-get (as
# root), starts the installed program, and purges the package again with
# every package the install brought in.
#
# Everything it makes lives in one temporary folder, removed on exit. A part
# that cannot run here (resolving dependencies without apt, a real install
# without root) is skipped with exit code 77 after the other parts pass.
#   package_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)

work=$(mktemp -d)
# apt reads a local package as its own unprivileged user.
chmod 755 "$work"
installed_before=  # the installed packages before a real install, once one starts
cleanup() {
    if [ -n "$installed_before" ]; then
        mapfile -t added < <(comm -13 <(printf '%s\n' "$installed_before") <(installed_packages))
        [ ${#added[@]} -eq 0 ] || DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq "${added[@]}" >/dev/null 2>&1 || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
pass() { echo "ok: $*"; }
skipped=()

installed_packages() {
    dpkg-query -W -f='${db:Status-Abbrev} ${Package}:${Architecture}\n' | awk '$1 == "ii" { print $2 }' | sort
}

# Makes the package.
mkdir "$work/pkg"
(cd "$work/pkg" && cpack --config "$build/CPackConfig.cmake" -B "$work/pkg") >"$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log" >&2; fail "cpack made no package"; }
debs=("$work"/pkg/tavrin_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single tavrin package: ${debs[*]}"
deb=${debs[0]}
version=$(dpkg-deb -f "$deb" Version)
[ -n "$version" ] || fail "the package has no version"

# lintian: no error, no warning. Its notes on stderr (that it runs as root)
# are no findings; an exit code other than 0 means lintian itself broke.
command -v lintian >/dev/null || fail "lintian is not installed (./dev installs it)"
lintian_out=$(lintian --fail-on none --info "$deb" 2>"$work/lintian.err") \
    || { cat "$work/lintian.err" >&2; fail "lintian could not check the package"; }
if grep -qE '^[EW]: ' <<<"$lintian_out"; then
    printf '%s\n' "$lintian_out" >&2
    fail "lintian reports errors or warnings"
fi
pass "lintian reports no error and no warning"

# Dependencies: apt works them out as for an install, but only simulates it.
# Without root, each dependency needs a candidate in apt's lists that is
# recent enough.
if [ "$(id -u)" -eq 0 ]; then
    # No lock: a simulation changes nothing, and another apt must not fail it.
    apt-get install --simulate -o Debug::NoLocking=true "$deb" >"$work/apt.log" 2>&1 \
        || { cat "$work/apt.log" >&2; fail "apt cannot install the package's dependencies"; }
    pass "apt resolves the dependencies"
elif command -v apt-cache >/dev/null; then
    # One alternative: a name, an architecture perhaps, a version bound perhaps.
    alternative='^[[:space:]]*([a-z0-9][a-z0-9.+-]*)(:[a-z0-9]+)?[[:space:]]*(\((<<|<=|=|>=|>>)[[:space:]]*([^)[:space:]]+)[[:space:]]*\))?[[:space:]]*$'
    unresolved=()
    IFS=',' read -ra groups <<<"$(dpkg-deb -f "$deb" Depends)"
    for group in "${groups[@]}"; do
        resolved=false
        IFS='|' read -ra alternatives <<<"$group"
        for alt in "${alternatives[@]}"; do
            [[ $alt =~ $alternative ]] || fail "cannot read the dependency '$alt'"
            name=${BASH_REMATCH[1]} relation=${BASH_REMATCH[4]} bound=${BASH_REMATCH[5]}
            candidate=$(apt-cache policy "$name" | sed -n 's/^ *Candidate: //p')
            [ -n "$candidate" ] && [ "$candidate" != "(none)" ] || continue
            [ -z "$relation" ] || dpkg --compare-versions "$candidate" "$relation" "$bound" || continue
            resolved=true
            break
        done
        $resolved || unresolved+=("$group")
    done
    [ ${#unresolved[@]} -eq 0 ] || fail "no candidate in apt for:$(IFS=,; echo "${unresolved[*]}")"
    pass "every dependency has a candidate in apt"
else
    skipped+=("resolving the dependencies needs apt")
fi

# The files a user needs, unpacked into a folder of our own.
root=$work/root
dpkg -x "$deb" "$root"
expected=(
    usr/bin/tavrin
    usr/share/applications/com.example.Tavrin.desktop
    usr/share/metainfo/com.example.Tavrin.metainfo.xml
    usr/share/icons/hicolor/scalable/apps/tavrin.svg
    usr/share/man/man1/tavrin.1.gz
    usr/share/doc/tavrin/copyright
    usr/share/doc/tavrin/changelog.gz
)
for size in 16 24 32 48 64 128 256; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/tavrin.png")
done
for f in "${expected[@]}"; do
    [ -f "$root/$f" ] || fail "the package lacks $f"
done
[ -x "$root/usr/bin/tavrin" ] || fail "usr/bin/tavrin is not executable"
# Where the package's version is written down, it is the package's version.
release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$root/usr/share/metainfo/com.example.Tavrin.metainfo.xml" | head -n 1)
[ "$release" = "$version" ] || fail "the AppStream record's newest release is '$release', the package is $version"
newest=$(gzip -dc "$root/usr/share/doc/tavrin/changelog.gz" | sed -n '1s/^tavrin (\([^)]*\)).*/\1/p')
[ "$newest" = "$version" ] || fail "the changelog's newest entry is '$newest', the package is $version"
pass "the package holds the program, launcher, AppStream record, icons, manual page, copyright and changelog"

# The window's caption names the version: "Tavrin v<version>".
caption="^Tavrin v${version//./\\.}\$"

# Starts the launcher's command found through PATH $1 as a desktop would, on
# an X server of its own with a fresh home, and waits for the window.
start_from_launcher() {
    local path=$1 launcher=$2 expected_program=$3
    local words argv=() word
    read -ra words < <(sed -n 's/^Exec=//p' "$launcher") || true
    for word in "${words[@]}"; do
        # Field codes (%U, %f, ...) stand for files to open; a menu passes none.
        [[ $word == %? ]] || argv+=("$word")
    done
    [ ${#argv[@]} -gt 0 ] || fail "the launcher has no command"
    [ "$(PATH=$path command -v "${argv[0]}")" = "$expected_program" ] \
        || fail "the launcher's command '${argv[0]}' is not $expected_program"

    local home=$work/home runtime=$work/runtime log=$work/program.log
    rm -rf "$home" "$runtime"
    mkdir -p "$home" "$work/tmp"
    mkdir -m 700 "$runtime"
    PATH=$path HOME=$home XDG_CONFIG_HOME=$home/.config XDG_RUNTIME_DIR=$runtime TMPDIR=$work/tmp \
        xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" bash -c '
            caption=$1 log=$2
            shift 2
            # The X server, never whatever the calling session prefers.
            QT_QPA_PLATFORM=xcb "$@" >"$log" 2>&1 &
            pid=$!
            deadline=$((SECONDS + 30))
            until xdotool search --onlyvisible --name "$caption" >/dev/null 2>&1; do
                kill -0 $pid 2>/dev/null || { echo "the program ended without showing its window" >&2; exit 1; }
                [ $SECONDS -lt $deadline ] || { kill $pid; echo "no window \"$caption\" within 30 s" >&2; exit 1; }
                sleep 0.1
            done
            kill $pid
            deadline=$((SECONDS + 10))
            while kill -0 $pid 2>/dev/null; do
                [ $SECONDS -lt $deadline ] || { kill -9 $pid; echo "the program did not end on SIGTERM" >&2; exit 1; }
                sleep 0.1
            done' bash "$caption" "$log" "${argv[@]}" \
        || { cat "$log" >&2 2>/dev/null || true; fail "the program from $launcher showed no window"; }
}

start_from_launcher "$root/usr/bin:$PATH" "$root/usr/share/applications/com.example.Tavrin.desktop" "$root/usr/bin/tavrin"
pass "the unpacked program shows its window \"Tavrin v$version\""

if [ "${TAVRIN_TEST_REAL_INSTALL:-}" = 1 ]; then
    if [ "$(id -u)" -ne 0 ]; then
        skipped+=("a real install needs root")
    elif dpkg-query -W -f='${Status}' tavrin 2>/dev/null | grep -q 'install ok installed'; then
        skipped+=("a tavrin package is installed on this machine already")
    else
        installed_before=$(installed_packages)
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$deb" >"$work/apt.log" 2>&1 \
            || { cat "$work/apt.log" >&2; fail "apt-get could not install the package"; }
        start_from_launcher "$PATH" /usr/share/applications/com.example.Tavrin.desktop /usr/bin/tavrin
        mapfile -t added < <(comm -13 <(printf '%s\n' "$installed_before") <(installed_packages))
        DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq "${added[@]}" >"$work/apt.log" 2>&1 \
            || { cat "$work/apt.log" >&2; fail "apt-get could not remove the package"; }
        for f in "${expected[@]}"; do
            [ ! -e "/$f" ] || fail "/$f is left after removing the package"
        done
        [ "$(installed_packages)" = "$installed_before" ] || fail "the installed packages differ after removing the package"
        installed_before=
        pass "installed with apt-get, started, and removed again"
    fi
fi

if [ ${#skipped[@]} -gt 0 ]; then
    printf 'SKIP: %s\n' "${skipped[@]}"
    exit 77
fi
echo PASS
