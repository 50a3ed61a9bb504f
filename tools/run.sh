#!/usr/bin/env bash
# Sets up the machine, builds the release runner and the local services, starts varn-services on a
# free port with a fresh data directory, and runs the game headless on a fresh writable directory:
# launch, main menu, the demo battle, its results and back to the menu, printing a short account of
# it; the game's full log goes to <build>/varn.log (--verbose: to stderr as well). The server is
# stopped at the end. Extra arguments go to the runner (e.g. --script FILE, --seconds N, --verbose).
# Usage: bash tools/run.sh [runner options]
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
# VARN_RUN_BUILD and VARN_JOBS choose another build directory and fewer parallel jobs.
build=${VARN_RUN_BUILD:-build/release}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARN_BUILD_TESTS=OFF -DVARN_BUILD_BENCH=OFF
cmake --build "$build" --target varn varn-services varn-sim varn_package --parallel "${VARN_JOBS:-$(nproc)}"

run_dir=$(mktemp -d)
server_pid=""
stop_server() {
    if [ -n "$server_pid" ] && kill -0 "$server_pid" 2>/dev/null; then
        kill -TERM "$server_pid"
        wait "$server_pid" 2>/dev/null || true
    fi
    rm -rf "$run_dir"
}
trap stop_server EXIT

# The server prints "listening on 127.0.0.1:PORT" once it accepts requests.
"$build/bin/varn-services" --port 0 --data "$run_dir/services" >"$run_dir/services.out" 2>"$run_dir/services.log" &
server_pid=$!
port=""
for _ in $(seq 300); do
    line=$(grep -m1 "^listening on " "$run_dir/services.out" || true)
    if [ -n "$line" ]; then
        port=${line##*:}
        break
    fi
    kill -0 "$server_pid" 2>/dev/null || break
    sleep 0.1
done
if ! [[ "$port" =~ ^[0-9]+$ ]]; then
    echo "run.sh: varn-services did not start:" >&2
    cat "$run_dir/services.log" >&2
    exit 1
fi
echo "run.sh: varn-services listening on port $port"

# The game's configuration with every service host pointed at this server.
sed "s#http://127.0.0.1:[0-9]*#http://127.0.0.1:$port#g" "$build/varn.json" >"$run_dir/varn.json"

status=0
VARN_CONFIG="$run_dir/varn.json" "$build/bin/varn" --resources "$PWD/$build/resources" --writable "$run_dir/writable" \
    --log "$PWD/$build/varn.log" "$@" || status=$?

echo "run.sh: what the services recorded:"
grep -E "^(launch|backup):" "$run_dir/services.log" || echo "  nothing"
exit "$status"
