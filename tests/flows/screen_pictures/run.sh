# The pictures of a scripted walk through the screens, written without a display: one at every
# scene change and one for each screenshot of the script, each a PNG named with its frame number.
# Usage: run.sh VARN VARN-SERVICES GAME-CONFIG RESOURCES WORK
HERE=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../services.sh
source "$HERE/../services.sh"
begin_flow "$@"
start_services "$SERVICES_CONFIG"
game_config 501 "$WORK/player.json"
run_varn player "$HERE/screens.varn" --screenshots "$WORK/shots" >/dev/null 2>&1 ||
    fail "the script failed; the log is $WORK/player.log"

for name in menu shop builder collection battle scene-1 scene-10 scene-5 scene-6 scene-13; do
    files=("$WORK"/shots/[0-9][0-9][0-9][0-9][0-9][0-9]-"$name".png)
    [ -f "${files[0]}" ] || fail "no picture $name"
    [ "$(head -c 4 "${files[0]}" | tail -c 3)" = "PNG" ] || fail "$name is no PNG"
done
echo "a picture of every screen: $(ls "$WORK/shots" | wc -l) in all"
