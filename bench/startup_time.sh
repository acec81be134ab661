#!/usr/bin/env bash
# How long Tavrin takes from the start of its process to a visible entry form,
# over a few runs on a private X server. Not a test: it only reports.
#   bench/startup_time.sh build/shell/tavrin [runs]
set -euo pipefail
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a "$0" "$@"
fi
tavrin=$(realpath "$1")
runs=${2:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    "$tavrin" & pid=$!
    until xdotool search --onlyvisible --name '^Tavrin v1\.20$' >/dev/null 2>&1; do sleep 0.005; done
    echo "entry form visible after $(( ($(date +%s%N) - start) / 1000000 )) ms"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
done
