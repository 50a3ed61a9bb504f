#!/usr/bin/env bash
# Sets up the machine, checks that no include points up the layers, builds everything and runs every
# test: by default a Debug build with AddressSanitizer and UndefinedBehaviorSanitizer; with the build
# type Release an optimised build without them, where faults only an optimised build shows come out.
# Usage: bash tools/test.sh [build-dir] [Debug|Release]
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
python3 tools/check-layers.py
build=${1:-build/test}
type=${2:-Debug}
sanitize=ON
[ "$type" = "Debug" ] || sanitize=OFF
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="$type" -DVARN_SANITIZE="$sanitize" -DVARN_WERROR="$werror" \
    -DVARN_BUILD_BENCH=ON
cmake --build "$build" --parallel "$(nproc)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --timeout 600
