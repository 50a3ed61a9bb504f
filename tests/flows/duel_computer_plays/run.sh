# A duel against the computer that the computer wins for the player, from the main menu to the
# reward panel and back (duel.varn), on one device against a local services server, which must
# have received the menu's Duel statistic (launch action 3) exactly once.
# Usage: run.sh VARN VARN-SERVICES GAME-CONFIG RESOURCES WORK
HERE=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../services.sh
source "$HERE/../services.sh"
begin_flow "$@"
start_services "$SERVICES_CONFIG"
game_config 501 "$WORK/player.json"

# On this seed the player's side wins.
run_varn player "$HERE/duel.varn" --seed 2 >/dev/null 2>"$WORK/player.err" ||
    fail "the script failed: $(grep "^varn: " "$WORK/player.err" | tail -n 3); its log is $WORK/player.log"
expected=1
duels=$(grep -c "launch: setlaunch action 3$" "$WORK/services.log" || true)
[ "$duels" = "$expected" ] ||
    fail "the services received $duels Duel statistics, not $expected; their log is $WORK/services.log"
echo "the duel won from the menu to the reward panel and back; one Duel statistic received"
