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

# The joiner starts once the host's game is open.
host_then_join "$HERE/host.varn" "$HERE/join.varn" "POST APICreateGame completed"

hosted=$(sed -n 's/.*VarnChallenge: battle of game \([0-9]*\) as host.*/\1/p' "$WORK/host.log")
joined=$(sed -n 's/.*VarnChallenge: battle of game \([0-9]*\) as joiner.*/\1/p' "$WORK/joiner.log")
[ -n "$hosted" ] || fail "the host reached no battle"
[ "$hosted" = "$joined" ] || fail "the host's game $hosted is not the joiner's game $joined"
echo "both players reached the battle of game $hosted"
