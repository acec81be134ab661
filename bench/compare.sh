#!/usr/bin/env bash
# Compares two builds of Tavrin on one X server, their runs interleaved so
# that a change in the load of the machine falls on both alike: start-up and
# memory start by start (startup_bench), readings in processes of each
# build's gui_benchmark taken in turn. Only reports, the second build beside
# the first.
#   bench/compare.sh FIRST_BUILD SECOND_BUILD [runs]
set -euo pipefail
first=$(realpath "$1")
second=$(realpath "$2")
runs=${3:-40}

if [ -z "${TAVRIN_BENCH_SERVER:-}" ]; then
    for build in "$first" "$second"; do
        cmake --build "$build" --parallel "$(nproc)" --target tavrin bare_window startup_bench gui_benchmark >/dev/null
    done
fi
source "$(dirname "$0")/display.sh" "$first" "$second" "$runs"

echo "Two builds of Tavrin: $(date -u +%Y-%m-%dT%H:%MZ), $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)," \
     "$runs runs each; first $first, second $second"
"$second/bench/startup_bench" "$first/shell/tavrin" "$first/bench/bare_window" "$runs" "$second/shell/tavrin" |
    sed -n '/The other build/,$p'

# Ten readings a process; the medians of the processes, averaged.
readings=10
for ((round = 0; round < (runs + readings - 1) / readings; ++round)); do
    for build in "$first" "$second"; do
        "$build/bench/gui_benchmark" "$readings" --readings-only 2>/dev/null |
            awk -v build="$build" '/^reading: press to painted/ { print build, "painted", $6 }
                                   /processor time in it/ { print build, "processor", $8 }'
    done
done | awk -v first="$first" -v second="$second" '
    { sum[$1 " " $2] += $3; count[$1 " " $2]++ }
    END {
        print "\nReadings, medians of " count[first " painted"] " processes of each build averaged"
        for (i = 1; i <= 2; ++i) {
            what = i == 1 ? "painted" : "processor"
            a = sum[first " " what] / count[first " " what]; b = sum[second " " what] / count[second " " what]
            printf "%-36s first %7.2f ms, second %7.2f ms, %.2fx\n",
                   what == "painted" ? "reading: press to painted" : "  processor time, main thread", a, b, b / a
        }
    }'
