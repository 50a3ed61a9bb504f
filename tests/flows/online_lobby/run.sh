# Two players meet in the online lobby of one local services server: the host opens a game, the
# other player finds it in the list and joins, and both reach the battle scene of the same game.
# Usage: run.sh VARN VARN-SERVICES GAME-CONFIG RESOURCES WORK
HERE=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../services.sh
source "$HERE/../services.sh"
begin_flow "$@"
start_services "$SERVICES_CONFIG"
game_config 101 "$WORK/host.json"
game_config 102 "$WORK/joiner.json"

# The joiner starts once the host's game is open; the host's log lines come through a pipe.
mkfifo "$WORK/host.out"
run_varn host "$HERE/host.varn" --verbose 2>"$WORK/host.out" >/dev/null &
HOST_PID=$!
exec 4<"$WORK/host.out"
opened=""
while read -r line <&4; do
    case $line in *"POST APICreateGame completed"*)
        opened=yes
        break
        ;;
    esac
done
[ -n "$opened" ] || fail "the host opened no game; its log is $WORK/host.log"
cat <&4 >/dev/null &
DRAIN_PID=$!

run_varn joiner "$HERE/join.varn" >/dev/null 2>&1 || fail "the joiner's script failed; its log is $WORK/joiner.log"
wait "$HOST_PID" || fail "the host's script failed; its log is $WORK/host.log"
wait "$DRAIN_PID" || true

hosted=$(sed -n 's/.*VarnChallenge: battle of game \([0-9]*\) as host.*/\1/p' "$WORK/host.log")
joined=$(sed -n 's/.*VarnChallenge: battle of game \([0-9]*\) as joiner.*/\1/p' "$WORK/joiner.log")
[ -n "$hosted" ] || fail "the host reached no battle"
[ "$hosted" = "$joined" ] || fail "the host's game $hosted is not the joiner's game $joined"
echo "both players reached the battle of game $hosted"
