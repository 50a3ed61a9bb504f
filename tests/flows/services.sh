# What the flow drivers share: their arguments and fresh work folder, a local services server on a
# free port, game configurations that point at it, and the runner with the flows' fixed seed.
# Sourced by each folder's run.sh, which begins with: begin_flow "$@".
set -euo pipefail

# begin_flow VARN VARN-SERVICES GAME-CONFIG RESOURCES WORK
begin_flow() {
    VARN=$1 SERVICES=$2 CONFIG=$3 RESOURCES=$4 WORK=$5
    SERVICES_CONFIG="$(dirname "$SERVICES")/varn-services.json"
    rm -rf "$WORK"
    mkdir -p "$WORK"
}

fail() {
    echo "flow failed: $*" >&2
    exit 1
}

# Starts varn-services with the configuration file given and reads the port it picked from its
# first line; the server stops when the driver exits.
start_services() {
    mkdir -p "$WORK/services-data"
    mkfifo "$WORK/services.out"
    "$SERVICES" --port 0 --data "$WORK/services-data" --config "$1" >"$WORK/services.out" 2>"$WORK/services.log" &
    SERVICES_PID=$!
    trap stop_services EXIT
    # Held open to the end, so the server never writes into a closed pipe.
    exec 3<"$WORK/services.out"
    local line=""
    read -r line <&3 || true
    case $line in
        "listening on 127.0.0.1:"*) PORT=${line##*:} ;;
        *) fail "the services server did not start: $(cat "$WORK/services.log")" ;;
    esac
}

stop_services() {
    kill "$SERVICES_PID" 2>/dev/null || true
    wait "$SERVICES_PID" 2>/dev/null || true
}

# The game configuration for one device: every service host on the server, its own device id (and
# so its own user hash).
game_config() {
    sed -e "s|127.0.0.1:8765|127.0.0.1:$PORT|g" -e "s|\"deviceId\": \"0\"|\"deviceId\": \"$1\"|" "$CONFIG" >"$2"
}

# The developer words act only with the test switch on: a copy of the package with it on, which
# the runners play from then on.
test_switch_package() {
    cp -r "$RESOURCES" "$WORK/package"
    sed -i 's/"TestFunctions": 0/"TestFunctions": 1/' "$WORK/package/setting.json"
    grep -q '"TestFunctions": 1' "$WORK/package/setting.json" || fail "the package's test switch was not set"
    RESOURCES="$WORK/package"
}

# bot_configs HOST-KEY JOIN-KEY FIRST-ID: the configurations of "host" and "joiner" (device ids
# FIRST-ID and the next), with the short developer words "bh" and "bj" for the bot keys of
# hiddenModes given.
bot_configs() {
    game_config "$3" "$WORK/host.json"
    game_config "$(($3 + 1))" "$WORK/joiner.json"
    sed -i -e "s/\"$1\": \"[a-z]*\"/\"$1\": \"bh\"/" -e "s/\"$2\": \"[a-z]*\"/\"$2\": \"bj\"/" \
        "$WORK/host.json" "$WORK/joiner.json"
}

# run_varn NAME SCRIPT [OPTIONS]: one runner on a fresh writable directory of its own, its log in
# NAME.log (and on stderr with --verbose); further options go to the runner.
run_varn() {
    mkdir -p "$WORK/$1"
    "$VARN" --config "$WORK/$1.json" --resources "$RESOURCES" --writable "$WORK/$1" --script "$2" --seed 1 \
        --log "$WORK/$1.log" "${@:3}"
}

# host_then_join HOST-SCRIPT JOIN-SCRIPT TEXT: two devices, "host" and "joiner" (their configurations
# made beforehand). The host's runner plays in the background; the joiner's starts once the host's
# log (on stderr, through a pipe) shows TEXT, its game open. Both must pass; the runners' own
# messages go to NAME.err.
host_then_join() {
    mkfifo "$WORK/host.out"
    run_varn host "$1" --verbose 2>"$WORK/host.out" >/dev/null &
    local host_pid=$!
    exec 4<"$WORK/host.out"
    local opened="" line=""
    while read -r line <&4; do
        case $line in *"$3"*)
            opened=yes
            break
            ;;
        esac
    done
    [ -n "$opened" ] || fail "the host opened no game; its log is $WORK/host.log"
    cat <&4 >"$WORK/host.err" &
    local drain_pid=$!
    run_varn joiner "$2" >/dev/null 2>"$WORK/joiner.err" ||
        fail "the joiner's script failed: $(grep "^varn: " "$WORK/joiner.err" | tail -n 3); its log is $WORK/joiner.log"
    wait "$host_pid" ||
        fail "the host's script failed: $(grep "^varn: " "$WORK/host.err" | tail -n 3); its log is $WORK/host.log"
    wait "$drain_pid" || true
}
