#!/usr/bin/env bash
# The long fuzz run: builds the fuzz targets (tools/fuzz-build.sh), then runs each target for RUNS
# executions (default 10^7) or SECONDS of time (default: no limit), four targets at a time. What a
# target finds grows its working corpus in build/fuzz/fuzz-work/<target>, kept between runs; crashes
# go to build/fuzz/crashes/<target>-crash-<sha1>, logs to build/fuzz/fuzz-logs/<target>.log.
# Usage: tools/fuzz.sh [RUNS] [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-10000000}"
seconds="${2:-0}"
shift $(($# > 2 ? 2 : $#))
build=build/fuzz
tools/fuzz-build.sh

mkdir -p "$build/crashes" "$build/fuzz-logs"
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for binary in "$build"/bin/*_fuzz; do targets+=("$(basename "$binary")"); done
fi

run_one() {
    local target="$1" build="$2" runs="$3" seconds="$4"
    mkdir -p "$build/fuzz-work/$target"
    local max_len
    max_len="$(tools/fuzz-max-len.sh "$build/fuzz-corpus/$target")"
    if "$build/bin/$target" -runs="$runs" -max_len="$max_len" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$build/crashes/$target-" \
        "$build/fuzz-work/$target" "$build/fuzz-corpus/$target" >"$build/fuzz-logs/$target.log" 2>&1; then
        local done cov
        done="$(grep -o 'stat::number_of_executed_units: [0-9]*' "$build/fuzz-logs/$target.log" | grep -o '[0-9]*$')"
        cov="$(grep -o 'cov: [0-9]* ft: [0-9]*' "$build/fuzz-logs/$target.log" | tail -1)"
        echo "fuzz $target: ok, $done executions, $cov"
    else
        echo "fuzz $target: FAILED, see $build/fuzz-logs/$target.log"
        return 1
    fi
}
export -f run_one
printf '%s\n' "${targets[@]}" | xargs -P 4 -I{} bash -c 'run_one "$@"' _ {} "$build" "$runs" "$seconds"
