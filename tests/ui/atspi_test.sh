#!/usr/bin/env bash
# The game as a screen reader meets it: a D-Bus session with the accessibility bus, the real
# program under Xvfb, and an AT-SPI client that plays and reads the board back, then ends the game
# with Ctrl+X. The client is atspi_board.py, which plays with keys alone, unless another one is
# given with its arguments.
. "$(dirname "$0")/../common/fail_loudly.sh"

game=$1
here=$(cd "$(dirname "$0")" && pwd)
client=("${@:2}")
[ ${#client[@]} -gt 0 ] || client=("$here/atspi_board.py")
if [ -z "${ATSPI_INSIDE:-}" ]; then
  home=$(mktemp -d)
  trap 'rm -rf "$home"' EXIT
  # No reader's settings may leak in, and nothing may wait on a terminal.
  ATSPI_INSIDE=1 HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$home" \
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0 \
    timeout -k 5 160 "$(dirname "$0")/../common/own_x_display.sh" "-screen 0 1024x768x24" \
    dbus-run-session -- "$0" "$@" </dev/null
  exit $?
fi

game_pid=""
trap '[ -z "$game_pid" ] || kill "$game_pid" 2>/dev/null || true' EXIT

# The session bus starts the accessibility bus on the first call for it, as it will for the
# game; asking first means the game never races its start-up.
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
# Without a window manager the keys go where the input focus is put.
xdotool windowfocus --sync "$window"

status=0
timeout -k 5 140 /usr/bin/python3 "${client[@]}" || status=$?
[ "$status" -eq 0 ] || exit "$status"

for _ in $(seq 1 100); do
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$game_pid" 2>/dev/null; then echo "the game did not end on Ctrl+X"; exit 1; fi
wait "$game_pid"
game_pid=""
echo "played and read back through AT-SPI"
