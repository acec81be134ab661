#!/usr/bin/env bash
# Counts with callgrind the instructions that Tavrin and its bare-Qt
# baselines run for the two waits of bench/run.sh: counts hardly move with
# the load of the machine, where times do. Only reports. Each figure is the
# median of `runs`; start-up counts until the first window's first flush to
# the X server, a reading those inside gui_benchmark's timed spans.
#   bench/instructions.sh [build dir] [runs]      e.g. bench/instructions.sh build-bench 3
set -euo pipefail
build=$(realpath "${1:-build}")
runs=${2:-3}

if [ -z "${TAVRIN_BENCH_SERVER:-}" ]; then
    cmake --build "$build" --parallel "$(nproc)" --target tavrin bare_window gui_benchmark >/dev/null
fi
source "$(dirname "$0")/display.sh" "$build" "$runs"

# The instructions of each part that one callgrind run dumped into
# `prefix`.1, `prefix`.2 ..., in order.
parts() {
    for ((part = 1; ; ++part)); do
        [ -e "$1.$part" ] || break
        sed -n 's/^\(summary\|totals\): *//p' "$1.$part" | head -1
    done
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Instructions from the start of `command` until it first flushes a window.
start_up() {
    local out=$work/start
    rm -rf "$XDG_CONFIG_HOME" && mkdir -p "$XDG_CONFIG_HOME"
    valgrind --tool=callgrind --dump-before='QBackingStore::flush*' --callgrind-out-file="$out" "$@" \
        >/dev/null 2>&1 &
    local pid=$!
    for _ in $(seq 600); do [ -e "$out.1" ] && break; sleep 0.2; done
    kill "$pid" && wait "$pid" || true
    parts "$out" | head -1
    rm -f "$out" "$out".*
}

# Lines "what instructions", one per timed span of gui_benchmark, in the
# order it runs them: the first baselines and reading, then each run's
# reading, empty window and window with text.
readings() {
    local out=$work/reading
    # callgrind keeps one option per pattern, so each option has a pattern
    # of its own; it honours them only in this order.
    valgrind --tool=callgrind --collect-atstart=no \
        --dump-after='*pressForReading*' --toggle-collect='*pressForReading(*' \
        --dump-after='*showBaseline*' --toggle-collect='*showBaseline(*' \
        --callgrind-out-file="$out" "$build/bench/gui_benchmark" "$runs" --readings-only >/dev/null 2>&1
    local names=(empty text first)
    for ((run = 0; run < runs; ++run)); do names+=(reading empty text); done
    paste -d' ' <(printf '%s\n' "${names[@]}") <(parts "$out")
    rm -f "$out" "$out".*
}

mega() { awk '{ printf "%.1f M", $1 / 1e6 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2fx", a / b }'; }

echo "Tavrin instructions (callgrind): $(date -u +%Y-%m-%dT%H:%MZ), Xvfb 1280x1024x24, openbox," \
     "${DBUS_SESSION_BUS_ADDRESS:+session bus, }median of $runs"
tavrin=$(for ((i = 0; i < runs; ++i)); do start_up "$build/shell/tavrin"; done | median)
bare=$(for ((i = 0; i < runs; ++i)); do start_up "$build/bench/bare_window" --text; done | median)
spans=$(readings)
reading=$(awk '$1 == "reading" { print $2 }' <<<"$spans" | median)
empty=$(awk '$1 == "empty" && NR > 3 { print $2 }' <<<"$spans" | median)
text=$(awk '$1 == "text" && NR > 3 { print $2 }' <<<"$spans" | median)
first=$(awk '$1 == "first" { print $2 }' <<<"$spans")
first_empty=$(awk '$1 == "empty" && NR == 1 { print $2 }' <<<"$spans")
first_text=$(awk '$1 == "text" && NR == 2 { print $2 }' <<<"$spans")

row() { printf '%-44s %12s %12s %8s\n' "$1" "$(mega <<<"$2")" "$(mega <<<"$3")" "$(ratio "$2" "$3")"; }
printf '%-44s %12s %12s %8s\n' measure Tavrin baseline ratio
row "start-up to the painted form (line of text)" "$tavrin" "$bare"
row "reading, first in the process (empty window)" "$first" "$first_empty"
row "  beside a window with text" "$first" "$first_text"
row "reading: press to painted (empty window)" "$reading" "$empty"
row "  beside a window with text" "$reading" "$text"
