#!/usr/bin/env bash
# Longer fuzz runs on demand. Each target keeps the inputs it finds in the
# build folder between runs and reads the committed seeds without writing them.
#   fuzz/run.sh <build-dir> <target|all> [seconds per target, default 600] [libFuzzer flags...]
# The build folder is one of the sanitize preset; targets are the folders of
# fuzz/corpus (entry_form, scramble_text, reminder_date).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ $# -lt 2 ]; then
    echo "usage: $0 <build-dir> <target|all> [seconds] [libFuzzer flags...]" >&2
    exit 2
fi
build=$(cd "$1" && pwd)
which=$2
seconds=${3:-600}
shift $(( $# < 3 ? $# : 3 ))

targets=()
for seeds in "$here"/corpus/*/; do
    name=$(basename "$seeds")
    [ "$which" = all ] || [ "$which" = "$name" ] && targets+=("$name")
done
if [ ${#targets[@]} -eq 0 ]; then
    echo "no fuzz target '$which'; known: $(ls "$here/corpus" | tr '\n' ' ')" >&2
    exit 2
fi

# The targets' scratch folders stay in the build tree, even after a crash.
export TMPDIR=$build/fuzz/tmp
mkdir -p "$TMPDIR"
failed=()
for name in "${targets[@]}"; do
    cmake --build "$build" --target "fuzz_$name" -j2
    corpus=$build/fuzz/corpus/$name
    crashes=$build/fuzz/crashes/$name
    mkdir -p "$corpus" "$crashes"
    dict=()
    [ -f "$here/$name.dict" ] && dict=(-dict="$here/$name.dict")
    echo "== fuzz_$name for ${seconds}s; corpus $corpus"
    if ! QT_QPA_PLATFORM=offscreen "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 \
        -print_final_stats=1 -artifact_prefix="$crashes/" "${dict[@]}" "$@" "$corpus" "$here/corpus/$name"; then
        failed+=("$name")
    fi
    echo "== fuzz_$name: crashes land in $crashes/"
    ls -1 "$crashes"
done

if [ ${#failed[@]} -gt 0 ]; then
    echo "findings in: ${failed[*]} (replay one with: <build-dir>/fuzz/fuzz_<target> <crash file>)" >&2
    exit 1
fi
