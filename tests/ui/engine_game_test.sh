#!/usr/bin/env bash
# A whole game in the real window with the mouse alone: Red's moves come from the engine tool, and
# each answer of the computer must be the engine's. Before it, the cursor over a clone cell is read
# from the X server across a new game.
. "$(dirname "$0")/../common/fail_loudly.sh"

game=$1
engine=$2
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${ENGINE_GAME_INSIDE:-}" ]; then
  home=$(mktemp -d)
  trap 'rm -rf "$home"' EXIT
  ENGINE_GAME_INSIDE=1 HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$home" \
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0 LANGUAGE=en \
    timeout -k 5 150 xvfb-run -a -s "-screen 0 1024x768x24" \
    dbus-run-session -- "$0" "$game" "$engine" </dev/null
  exit $?
fi

game_pid=""
trap '[ -z "$game_pid" ] || kill "$game_pid" 2>/dev/null || true' EXIT

# The accessibility bus first, so that the game never races its start-up.
bus=""
for _ in $(seq 1 50); do
  bus=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress 2>/dev/null) && [ -n "$bus" ] && break
  sleep 0.2
done
[ -n "$bus" ] || { echo "no accessibility bus (is at-spi2-core installed?)"; exit 1; }

"$game" &
game_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Morvane$' | head -n 1)
[ -n "$window" ] || { echo "no window titled Morvane"; exit 1; }
xdotool windowfocus --sync "$window"

timeout -k 5 130 /usr/bin/python3 "$here/engine_game.py" "$engine"
# Without a window manager the focus does not come back by itself after the dialog.
xdotool windowfocus --sync "$window"
xdotool key ctrl+x

for _ in $(seq 1 100); do
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$game_pid" 2>/dev/null; then echo "the game did not end on Ctrl+X"; exit 1; fi
wait "$game_pid"
game_pid=""
