#!/usr/bin/env bash
# Starts the game in a real window on a virtual display of its own, taps Play, fires at the chain of level 1 a few
# times, and ends the game as a desktop would. Fails when the game dies, logs an engine error, or does not end with
# status 0. Takes the game's program.
set -euo pipefail
game=$(readlink -f "$1")
work=$(mktemp -d)
display_pid='' game_pid=''
finish() {
  [[ -n $game_pid ]] && kill -KILL "$game_pid" 2>/dev/null
  [[ -n $display_pid ]] && kill "$display_pid" 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT
fail() {
  echo "play-in-window: $*" >&2
  sed 's/^/  game: /' "$work/log" >&2 || true
  exit 1
}

# The display takes the first free number and says which.
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb" &
display_pid=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break || sleep 0.1; done
[[ -s $work/display ]] || fail "no virtual display: $(cat "$work/xvfb")"
export DISPLAY=:$(cat "$work/display")

# A session bus that is not there: with no address at all, SDL's X driver has libdbus fork to start one, and under the
# sanitizers that child can hang on an allocator lock that another thread of the game held at the fork.
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus" \
  "$game" --data-dir "$work/save" --size 1280x720 2>"$work/log" &
game_pid=$!
window=$(timeout 60 xdotool search --sync --name '^Velmora$' | head -1) || fail "no window came up"
alive() { kill -0 "$game_pid" 2>/dev/null || fail "the game died"; }
click() {
  alive
  xdotool mousemove --window "$window" "$1" "$2" click 1
  sleep 0.7
}

# A new player's home screen has Play below its middle; the game tells the host when level 1 is entered. The chain then
# rolls in along the bottom.
for _ in $(seq 20); do
  grep -q '^host saveParam 20001$' "$work/log" && break
  sleep 1
  click 640 585
done
grep -q '^host saveParam 20001$' "$work/log" || fail "Play did not start level 1"
sleep 5
for x in 120 260 400 540 680 820; do click "$x" 560; done
alive
grep -q '^error in ' "$work/log" && fail "the game logged an engine error"

kill -TERM "$game_pid"
status=0
wait "$game_pid" || status=$?
game_pid=''
((status == 0)) || fail "the game ended with status $status on SIGTERM"
grep -q '^error in ' "$work/log" && fail "the game logged an engine error"
echo "play-in-window: played level 1 in a window"
