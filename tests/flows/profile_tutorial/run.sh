# From the main menu a new player renames themself on the profile, uploads a backup of the progress
# that the local services then hold, and walks the card-anatomy tutorial into the tutorial battle.
# Usage: run.sh VARN VARN-SERVICES GAME-CONFIG RESOURCES WORK
HERE=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../services.sh
source "$HERE/../services.sh"
begin_flow "$@"
start_services "$SERVICES_CONFIG"
game_config 301 "$WORK/player.json"
run_varn player "$HERE/profile_tutorial.varn" >/dev/null 2>&1 || fail "the script failed; the log is $WORK/player.log"

# The service keeps the upload under the player's user hash: one data base in its backups.
grep -q "backup: uploadfile stored" "$WORK/services.log" || fail "the service stored no upload"
backups=("$WORK"/services-data/backups/*.db3)
[ -f "${backups[0]}" ] || fail "the service holds no backup"
[ "$(head -c 15 "${backups[0]}")" = "SQLite format 3" ] || fail "the stored backup is no data base"
echo "the service holds the backup; the tutorial led into the tutorial battle"
