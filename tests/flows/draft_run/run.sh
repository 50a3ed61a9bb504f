# A draft run on two devices against one local services server. Each device, in the draft against
# the computer, pays for a draft and picks its 30 cards by itself; in the draft lobby one hosts a
# game and the other joins it, and the computer plays each device's side of that battle to its end.
# On these seeds the host wins (a win counted, its lives kept) and the joiner loses (a life lost);
# both are back in the draft lobby and give up their runs there: the prize of each one's row (one
# win: a booster and 10 credits; none: the booster) is stored, the wins go back to zero and the
# draft deck is emptied.
# Usage: run.sh VARN VARN-SERVICES GAME-CONFIG RESOURCES WORK
HERE=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../services.sh
source "$HERE/../services.sh"
begin_flow "$@"
start_services "$SERVICES_CONFIG"

test_switch_package
bot_configs draftBotHost draftBotJoin 401

# The joiner starts once the host's game is open.
host_then_join "$HERE/host.varn" "$HERE/join.varn" "POST APICreateGame completed"

hosted=$(sed -n 's/.*VarnDraftChallenge: battle of game \([0-9]*\) as host.*/\1/p' "$WORK/host.log")
joined=$(sed -n 's/.*VarnDraftChallenge: battle of game \([0-9]*\) as joiner.*/\1/p' "$WORK/joiner.log")
[ -n "$hosted" ] || fail "the host reached no draft battle"
[ "$hosted" = "$joined" ] || fail "the host's game $hosted is not the joiner's game $joined"
result() { sed -n 's/.*VarnGame: game over, \(win\|lose\)$/\1/p' "$1" | head -1; }
[ "$(result "$WORK/host.log")/$(result "$WORK/joiner.log")" = "win/lose" ] ||
    fail "the host did not win the draft battle and the joiner lose it"
echo "both devices played the draft battle of game $hosted to its end; both runs ended with their prizes stored"
