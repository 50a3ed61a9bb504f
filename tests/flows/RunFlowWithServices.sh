#!/usr/bin/env bash
# Plays one flow against a local varn-services: the server on a free port with a data directory of
# its own, the game's configuration pointed at it, the runner as RunFlow.cmake runs it (a new
# writable directory, a fixed seed), and then every "# services-log: TEXT" line of the script
# checked against what the server logged. The server is stopped at the end, whatever happened.
# Usage: RunFlowWithServices.sh VARN SERVICES CONFIG RESOURCES WORK SCRIPT
set -euo pipefail
varn=$1 services=$2 config=$3 resources=$4 work=$5 script=$6

rm -rf "$work"
mkdir -p "$work/writable" "$work/services"
coproc SERVER { exec "$services" --port 0 --data "$work/services" 2>"$work/services.log"; }
server_pid=$SERVER_PID
stop_server() {
    kill -TERM "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
}
trap stop_server EXIT

# The server prints "listening on 127.0.0.1:PORT" once it accepts requests.
port=""
while read -r -t 60 line <&"${SERVER[0]}"; do
    if [[ $line == "listening on "* ]]; then
        port=${line##*:}
        break
    fi
done
if ! [[ "$port" =~ ^[0-9]+$ ]]; then
    echo "varn-services did not start; its log is $work/services.log" >&2
    exit 1
fi
sed "s#http://127.0.0.1:[0-9]*#http://127.0.0.1:$port#g" "$config" >"$work/varn.json"

status=0
"$varn" --config "$work/varn.json" --resources "$resources" --writable "$work/writable" \
    --script "$script" --seed 1 --log "$work/run.log" || status=$?
if [ "$status" -ne 0 ]; then
    echo "the flow $script failed ($status); its log is $work/run.log" >&2
    exit "$status"
fi

stop_server
trap - EXIT
while IFS= read -r expected; do
    if ! grep -qF -- "$expected" "$work/services.log"; then
        echo "the services never logged \"$expected\"; their log is $work/services.log" >&2
        exit 1
    fi
done < <(sed -n 's/^# services-log: //p' "$script")
