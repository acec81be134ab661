#!/usr/bin/env bash
# Builds and runs every benchmark of Tavrin, each beside its bare-Qt baseline
# measured in the same run, on an X server of its own (1280x1024x24, xcb,
# openbox for both sides) with a private home. Only reports figures.
#   bench/run.sh [build dir] [runs]      e.g. bench/run.sh build-bench
set -euo pipefail
build=$(realpath "${1:-build}")
runs=${2:-20}

if [ -z "${TAVRIN_BENCH_SERVER:-}" ]; then
    cmake --build "$build" --parallel "$(nproc)" \
        --target tavrin bare_window startup_bench gui_benchmark reading_benchmark >/dev/null
fi
source "$(dirname "$0")/display.sh" "$build" "$runs"

echo "Tavrin benchmarks: $(date -u +%Y-%m-%dT%H:%MZ), $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)," \
     "Xvfb 1280x1024x24, openbox, ${DBUS_SESSION_BUS_ADDRESS:+session bus, }$runs runs each"
"$build/bench/startup_bench" "$build/shell/tavrin" "$build/bench/bare_window" "$runs"
"$build/bench/gui_benchmark" "$runs"
echo
echo "The reading engine alone (no baseline):"
"$build/bench/reading_benchmark" --benchmark_min_time=0.2 2>&1 | grep -E '^(Benchmark|-|[A-Z])'
