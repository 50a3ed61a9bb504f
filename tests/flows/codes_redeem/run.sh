# A code redeemed on the codes screen against a local services server grants its reward once: the
# second time the service refuses it and the credits stay as the first time left them.
# Usage: run.sh VARN VARN-SERVICES GAME-CONFIG RESOURCES WORK
HERE=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../services.sh
source "$HERE/../services.sh"
begin_flow "$@"
# The server's own configuration with the flow's code in place of the sample codes.
sed 's|"codesFile": "varn-codes.json"|"codesFile": "flow-codes.json"|' \
    "$SERVICES_CONFIG" >"$WORK/services.json"
echo '[{"code": "varnflow50", "reward": "credit_50"}]' >"$WORK/flow-codes.json"
start_services "$WORK/services.json"
game_config 201 "$WORK/player.json"
run_varn player "$HERE/codes.varn" >/dev/null 2>&1 || fail "the script failed; the log is $WORK/player.log"
echo "the code was granted once"
