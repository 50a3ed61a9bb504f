#!/usr/bin/env bash
# Sets up the machine, builds the release runner and runs the game headless for 30 simulated
# seconds, printing the log and the summary. Extra arguments go to the runner (e.g. --script FILE).
# Usage: bash tools/run.sh [runner options]
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARN_BUILD_TESTS=OFF -DVARN_BUILD_BENCH=OFF
cmake --build "$build" --target varn varn_package --parallel "$(nproc)"

# Local services the game talks to start here, before the runner, once they exist.

"$build/bin/varn" --seconds 30 "$@"
