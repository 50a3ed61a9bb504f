#!/usr/bin/env bash
# Prints the -max_len a fuzz target runs with: its largest seed (the deep-nesting JSON seeds are
# hundreds of kilobytes), never less than libFuzzer's usual 4096 bytes, so mutations reach as far as
# the seeds do. Shared by tools/fuzz-ci.sh and tools/fuzz.sh.
# Usage: tools/fuzz-max-len.sh CORPUS_DIR
set -euo pipefail
largest="$({ find "$1" -type f -printf '%s\n' 2>/dev/null || true; } | sort -n | tail -1)"
echo $((${largest:-0} > 4096 ? ${largest:-0} : 4096))
