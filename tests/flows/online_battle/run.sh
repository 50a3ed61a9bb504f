# Two devices play one online battle to its end through one local services server: each takes the
# developer word of a bot (one hosts, one joins) on a package with the test functions on, the lobby
# matches them, and the computer plays each side's cards. Both logs must show the same steps in the
# same order (the joiner's in its own numbering, where the two sides' card tags are swapped) and
# opposite results.
# Usage: run.sh VARN VARN-SERVICES GAME-CONFIG RESOURCES WORK
HERE=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../services.sh
source "$HERE/../services.sh"
begin_flow "$@"
start_services "$SERVICES_CONFIG"

test_switch_package
bot_configs onlineBotHost onlineBotJoin 301

# The joiner starts once the host's game is open.
host_then_join "$HERE/host.varn" "$HERE/join.varn" "POST APICreateGame completed"

# steps LOG SWAP: "number acting target" per step of the game, in number order; with SWAP the card
# tags go into the other side's numbering.
steps() {
    sed -n 's/.*VarnRequestMultiplayer: \(own\|opponent\) step \([0-9]*\): \(-\?[0-9]*\) \(-\?[0-9]*\)$/\2 \3 \4/p' "$1" |
        awk -v swap="$2" '
            function other(v) { if (swap && v >= 20000 && v <= 29999) return v + 10000;
                                if (swap && v >= 30000 && v <= 39999) return v - 10000; return v }
            { print $1, other($2), other($3) }' |
        sort -n -k1,1
}
steps "$WORK/host.log" "" >"$WORK/host.steps"
steps "$WORK/joiner.log" 1 >"$WORK/joiner.steps"
[ -s "$WORK/host.steps" ] || fail "the host's log shows no step"
cmp -s "$WORK/host.steps" "$WORK/joiner.steps" ||
    fail "the two logs show other steps: $(diff "$WORK/host.steps" "$WORK/joiner.steps" | head -5)"

result() { sed -n 's/.*VarnGame: game over, \(win\|lose\)$/\1/p' "$1" | head -1; }
host=$(result "$WORK/host.log")
joiner=$(result "$WORK/joiner.log")
case "$host/$joiner" in
    win/lose | lose/win) ;;
    *) fail "the results are not opposite: the host's '$host', the joiner's '$joiner'" ;;
esac
echo "one online battle of $(wc -l <"$WORK/host.steps") steps: the host's $host, the joiner's $joiner"
