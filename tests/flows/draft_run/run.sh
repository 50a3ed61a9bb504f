# A draft run on two devices against one local services server. Each device, in the draft against
# the computer, pays for a draft and picks its 30 cards by itself; in the draft lobby one hosts a
# game and the other joins it, and both reach the battle of the same game. The host gives that
# battle up (a life lost) and is back in the draft lobby, then gives up the run there: the prize of
# its row is stored, the wins go back to zero and the draft deck is emptied.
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
echo "both devices reached the draft battle of game $hosted; the host's run ended with its prize stored"
