#!/usr/bin/env bash
# A short fuzz run for ctest. The corpus is a fresh copy of the committed seeds
# in the build tree, so the source tree is never written and every run starts
# from the same place.
#   short_run.sh <fuzz target> <seed folder> <work folder> <seconds> [libFuzzer flags...]
set -euo pipefail
fuzzer=$1 seeds=$2 work=$3 seconds=$4
shift 4
rm -rf "$work"
mkdir -p "$work/corpus" "$work/crashes" "$work/tmp"
cp "$seeds"/* "$work/corpus/"
# The targets' scratch folders stay in the build tree, even after a crash.
export TMPDIR=$work/tmp
exec "$fuzzer" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$work/crashes/" "$@" "$work/corpus"
