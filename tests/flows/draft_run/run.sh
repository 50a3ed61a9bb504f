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

# The developer words act only with the test switch on: a copy of the package with it on, and short
# words of the two draft bots in the configuration.
cp -r "$RESOURCES" "$WORK/package"
sed -i 's/"TestFunctions": 0/"TestFunctions": 1/' "$WORK/package/setting.json"
grep -q '"TestFunctions": 1' "$WORK/package/setting.json" || fail "the package's test switch was not set"
RESOURCES="$WORK/package"
for device in host:401 joiner:402; do
    game_config "${device#*:}" "$WORK/${device%:*}.json"
    sed -i -e 's/"draftBotHost": "[a-z]*"/"draftBotHost": "dh"/' -e 's/"draftBotJoin": "[a-z]*"/"draftBotJoin": "dj"/' \
        "$WORK/${device%:*}.json"
done

# The joiner starts once the host's game is open.
host_then_join "$HERE/host.varn" "$HERE/join.varn" "POST APICreateGame completed"

hosted=$(sed -n 's/.*VarnDraftChallenge: battle of game \([0-9]*\) as host.*/\1/p' "$WORK/host.log")
joined=$(sed -n 's/.*VarnDraftChallenge: battle of game \([0-9]*\) as joiner.*/\1/p' "$WORK/joiner.log")
[ -n "$hosted" ] || fail "the host reached no draft battle"
[ "$hosted" = "$joined" ] || fail "the host's game $hosted is not the joiner's game $joined"
echo "both devices reached the draft battle of game $hosted; the host's run ended with its prize stored"
