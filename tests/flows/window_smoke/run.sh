# The game in a real window on a virtual display (Xvfb): the main menu opens, a real mouse click on
# its demo item (through the X server, as a player's) starts the demo battle, whose scene the run's
# pictures show, and a closing of the window (SIGTERM, which SDL turns into the window's close) ends
# the app as the home button would.
# Usage: run.sh VARN VARN-SERVICES GAME-CONFIG RESOURCES WORK
HERE=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../services.sh
source "$HERE/../services.sh"
begin_flow "$@"
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (bash tools/setup.sh installs it)"
done
start_services "$SERVICES_CONFIG"
game_config 401 "$WORK/player.json"

# The demo item's centre in the menu's layout, in window pixels from the top left (the window opens at
# the design size, 1280 x 768, so design point (639, 110) lies here).
DEMO_X=639
DEMO_Y=658
POLL=0.2

XVFB_PID="" VARN_PID=""
stop_all() {
    for pid in $VARN_PID $XVFB_PID; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    stop_services
}
trap stop_all EXIT

# Xvfb picks a free display and writes its number once it accepts clients.
Xvfb -displayfd 5 -screen 0 1280x768x24 -nolisten tcp 5>"$WORK/display" 2>"$WORK/xvfb.log" &
XVFB_PID=$!
for _ in $(seq 100); do
    [ -s "$WORK/display" ] && break
    kill -0 "$XVFB_PID" 2>/dev/null || fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
    sleep "$POLL"
done
export DISPLAY=":$(head -1 "$WORK/display")"
[ "$DISPLAY" != ":" ] || fail "Xvfb gave no display"

mkdir -p "$WORK/player"
# The software renderer draws the same with or without a GL driver on the display. SDL's X11 video
# starts the system's D-Bus library, which keeps its buffers to the end of the process: the leak
# check is off for this one windowed run (the offscreen tests check the drawing code for leaks).
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    SDL_RENDER_DRIVER=software "$VARN" --window --config "$WORK/player.json" --resources "$RESOURCES" --writable "$WORK/player" --seed 1 \
    --seconds 120 --screenshots "$WORK/shots" --log "$WORK/player.log" >"$WORK/player.out" 2>&1 &
VARN_PID=$!

window=""
for _ in $(seq 150); do
    window=$(xdotool search --name '^Varn$' 2>/dev/null | head -1 || true)
    [ -n "$window" ] && break
    kill -0 "$VARN_PID" 2>/dev/null || fail "the window did not open: $(cat "$WORK/player.out")"
    sleep "$POLL"
done
[ -n "$window" ] || fail "no window named Varn"

# The menu's items take touches once its intro is over: click until the battle scene comes.
battle=""
for _ in $(seq 60); do
    xdotool mousemove --window "$window" "$DEMO_X" "$DEMO_Y" click 1
    for _ in 1 2 3 4 5; do
        battle=$(grep -m1 "varn: screenshot .*-scene-13.png" "$WORK/player.log" || true)
        [ -n "$battle" ] && break 2
        sleep "$POLL"
    done
    kill -0 "$VARN_PID" 2>/dev/null || fail "the game ended before the battle: $(cat "$WORK/player.out")"
done
[ -n "$battle" ] || fail "the click on the demo item did not open the battle; the log is $WORK/player.log"
ls "$WORK"/shots/*-scene-13.png >/dev/null || fail "no picture of the battle scene"

kill -TERM "$VARN_PID"
status=0
wait "$VARN_PID" || status=$?
VARN_PID=""
[ "$status" -eq 0 ] || fail "the runner ended with $status: $(cat "$WORK/player.out")"
grep -q "window: closed" "$WORK/player.log" || fail "the window's close was not heard"
echo "the window opened, a click on the demo item opened the battle, closing the window ended the app"
