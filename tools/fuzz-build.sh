#!/usr/bin/env bash
# Configures and builds the fuzz targets in build/fuzz with clang, libFuzzer and the sanitizers of
# the test build; shared by tools/fuzz-ci.sh and tools/fuzz.sh. The build log is build/fuzz/fuzz-build.log.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/fuzz
jobs="${VARN_JOBS:-4}"
mkdir -p "$build"
# The test build's sanitizers, less clang's pointer-overflow check: RapidJSON's parser stack adds
# offsets to a null pointer before its first allocation, which that check reports in every parse.
sanitize="-fsanitize=address,undefined -fno-sanitize=pointer-overflow -fno-sanitize-recover=undefined"
if ! { CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVARN_FUZZ=ON \
        -DVARN_SANITIZE=OFF -DVARN_BUILD_BENCH=OFF -DCMAKE_C_FLAGS="$sanitize -fno-omit-frame-pointer" \
        -DCMAKE_CXX_FLAGS="$sanitize -fno-omit-frame-pointer" -DCMAKE_EXE_LINKER_FLAGS="$sanitize" &&
    ninja -C "$build" -j"$jobs" varn_fuzz; } >"$build/fuzz-build.log" 2>&1; then
    tail -n 40 "$build/fuzz-build.log"
    exit 1
fi
