#!/usr/bin/env bash
# The short fuzz run of CI: builds the fuzz targets (tools/fuzz-build.sh), then runs every target
# for a bounded number of runs from its seed corpus, at most 45 s each. Fails on any crash, leak or
# time-out; the input that did it is kept in build/fuzz/crashes/.
# Usage: tools/fuzz-ci.sh [RUNS]  (default 2000 runs per target)
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-2000}"
build=build/fuzz
tools/fuzz-build.sh

mkdir -p "$build/crashes"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
status=0
for binary in "$build"/bin/*_fuzz; do
    target="$(basename "$binary")"
    # A fresh working corpus each time, so a CI run does not depend on what an earlier one found.
    mkdir -p "$work/$target"
    max_len="$(tools/fuzz-max-len.sh "$build/fuzz-corpus/$target")"
    if "$binary" -runs="$runs" -max_len="$max_len" -max_total_time=45 -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$build/crashes/$target-" "$work/$target" "$build/fuzz-corpus/$target" \
        >"$work/$target.log" 2>&1; then
        echo "fuzz $target: ok ($(grep -o 'Done [0-9]* runs' "$work/$target.log" | tail -1))"
    else
        echo "fuzz $target: FAILED"
        tail -n 60 "$work/$target.log"
        status=1
    fi
done
exit "$status"
