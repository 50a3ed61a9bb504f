#!/usr/bin/env bash
# The short fuzz run of CI: a clang build of the fuzz targets in build/fuzz, then every target for a
# bounded number of runs from its seed corpus. Fails on the first crash, leak or time-out; the input
# that did it is kept in build/fuzz/crashes/. Usage: tools/fuzz-ci.sh [RUNS]  (default 2000 per target)
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-2000}"
build=build/fuzz
jobs="${VARN_JOBS:-4}"

# RapidJSON's parser stack adds offsets to a null pointer before its first allocation; clang's
# pointer-overflow check reports that in every parse, so it is left out of this build.
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVARN_FUZZ=ON -DVARN_SANITIZE=ON \
    -DVARN_BUILD_BENCH=OFF -DCMAKE_CXX_FLAGS=-fno-sanitize=pointer-overflow >/dev/null
ninja -C "$build" -j"$jobs" varn_fuzz

mkdir -p "$build/crashes"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
status=0
for binary in "$build"/bin/*_fuzz; do
    target="$(basename "$binary")"
    mkdir -p "$work/$target"
    # A fresh working corpus each time, so a CI run does not depend on what an earlier one found.
    if "$binary" -runs="$runs" -max_total_time=45 -timeout=10 -rss_limit_mb=2048 \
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
