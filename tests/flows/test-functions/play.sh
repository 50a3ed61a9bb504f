# One flow of this folder on a copy of the package with the developer's test switch on (every battle
# against the clock), one device against a local services server.
# Usage: play.sh VARN VARN-SERVICES GAME-CONFIG RESOURCES WORK SCRIPT
HERE=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../services.sh
source "$HERE/../services.sh"
begin_flow "${@:1:5}"
start_services "$SERVICES_CONFIG"
game_config 401 "$WORK/player.json"
test_switch_package
run_varn player "$6" >/dev/null 2>"$WORK/player.err" ||
    fail "the script failed: $(grep "^varn: " "$WORK/player.err" | tail -n 3); its log is $WORK/player.log"
