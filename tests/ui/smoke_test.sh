#!/usr/bin/env bash
# Starts the game under Xvfb with a home of its own, waits for its window, moves it, ends it with
# Ctrl+X and checks that the place was saved in "Config".
. "$(dirname "$0")/../common/fail_loudly.sh"

game=$1
if [ -z "${SMOKE_INSIDE_X:-}" ]; then
  home=$(mktemp -d)
  trap 'rm -rf "$home"' EXIT
  SMOKE_INSIDE_X=1 QT_QPA_PLATFORM=xcb HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$home" \
    "$(dirname "$0")/../common/own_x_display.sh" "-screen 0 1024x768x24" "$0" "$game"
  exit $?
fi

"$game" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Morvane$' | head -n 1)
[ -n "$window" ] || { echo "no window titled Morvane"; exit 1; }
echo "window $window is up"

xdotool windowmove --sync "$window" 100 50
sleep 0.5
xdotool windowfocus --sync "$window"
xdotool key ctrl+x

for _ in $(seq 1 100); do
  kill -0 $pid 2>/dev/null || break
  sleep 0.1
done
if kill -0 $pid 2>/dev/null; then echo "the game did not end on Ctrl+X"; exit 1; fi
wait $pid
trap - EXIT

conf="$XDG_CONFIG_HOME/Telvik/Morvane.conf"
# Left 100, Top 50, level 1, quick play off.
expected=$((100 | (50 << 14)))
grep -qx "Config=$expected" "$conf" || { echo "Config not saved:"; cat "$conf"; exit 1; }
echo "Config=$expected saved"

# A store that cannot be created: the error shows in a message box and the program fails.
XDG_CONFIG_HOME=/dev/null/config "$game" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
box=$(timeout 20 xdotool search --sync --onlyvisible --name '^Morvane$' | head -n 1)
[ -n "$box" ] || { echo "no message box"; exit 1; }
xdotool windowfocus --sync "$box"
xdotool key Return
status=0
wait $pid || status=$?
trap - EXIT
[ "$status" -ne 0 ] || { echo "a failed start-up exited with 0"; exit 1; }
echo "failed start-up exited with $status"

# A FIFO in the settings file's place is not opened (that would block for good): the message box
# comes up at once, and the program fails.
fifo_home=$(mktemp -d)
trap 'rm -rf "$fifo_home"' EXIT
mkdir -p "$fifo_home/Telvik"
mkfifo "$fifo_home/Telvik/Morvane.conf"
started=$(date +%s%N)
XDG_CONFIG_HOME=$fifo_home "$game" &
pid=$!
trap 'kill $pid 2>/dev/null || true; rm -rf "$fifo_home"' EXIT
box=$(timeout 20 xdotool search --sync --onlyvisible --name '^Morvane$' | head -n 1)
[ -n "$box" ] || { echo "no message box for a FIFO in the settings file's place"; exit 1; }
shown_ms=$((($(date +%s%N) - started) / 1000000))
xdotool windowfocus --sync "$box"
xdotool key Return
status=0
wait $pid || status=$?
trap 'rm -rf "$fifo_home"' EXIT
[ "$status" -ne 0 ] || { echo "a start on a FIFO exited with 0"; exit 1; }
[ -p "$fifo_home/Telvik/Morvane.conf" ] || { echo "the FIFO was replaced"; exit 1; }
echo "FIFO in the settings file's place: message after $shown_ms ms, exit status $status"
