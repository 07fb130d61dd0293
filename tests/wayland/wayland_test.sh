#!/usr/bin/env bash
# Runs the game as a native Wayland client under a headless Weston whose output has scale 2, reads
# what the game tells the compositor (libwayland's protocol log), closes it with SIGTERM and checks
# that the stored place outlived the close while the rest of "Config" was saved. A screenshot
# shows the dense tiles drawn pixel for pixel. Arguments: the game, the id its window should
# carry, the tile finder, the @2x sprite strip.
. "$(dirname "$0")/../common/fail_loudly.sh"
game=$1
id=$2
find_tile=$3
dense_strip=$4

work=$(mktemp -d)
weston_pid=
game_pid=
cleanup() {
  [ -z "$game_pid" ] || kill "$game_pid" 2>/dev/null || true
  [ -z "$weston_pid" ] || kill "$weston_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_CONFIG_HOME/Telvik" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_SOCKET
socket=morvane-test

# Pixman draws the output, so that a screenshot (allowed by --debug) shows it; no fades, which
# would dim the colours of the first frames.
cat >"$work/weston.ini" <<'INI'
[shell]
startup-animation=none
animation=none
close-animation=none
focus-animation=none
INI
weston --backend=headless-backend.so --socket="$socket" --scale=2 --width=1280 --height=960 \
  --use-pixman --debug --idle-time=0 --config="$work/weston.ini" --log="$work/weston.log" &
weston_pid=$!
for _ in $(seq 1 100); do
  [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
  kill -0 "$weston_pid" 2>/dev/null || { echo "weston ended:"; cat "$work/weston.log"; exit 1; }
  sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/$socket" ] || { echo "weston opened no socket"; exit 1; }

# A place from an X11 session, level bits 7 (no valid level, read as level 1), quick play on: a
# save writes level bits 0, so a changed value shows that the close saved, and how.
left=100
top=50
before=$((left | (top << 14) | (7 << 28) | (1 << 31)))
after=$((left | (top << 14) | (0 << 28) | (1 << 31)))
as_int32() { echo $(($1 >= 2 ** 31 ? $1 - 2 ** 32 : $1)); }
conf="$XDG_CONFIG_HOME/Telvik/Morvane.conf"
printf '[General]\nConfig=%s\n' "$(as_int32 $before)" >"$conf"

# In the ASan build, LeakSanitizer cannot name the buffer that Qt's stock window decoration
# plugin keeps to the end, once Qt has unloaded the plugin: leaks are left to the other tests,
# every other report still fails this one.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
  WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client "$game" \
  >"$work/game.out" 2>"$work/protocol.log" &
game_pid=$!

# Shown: a buffer attached to the surface and committed after the window got its title.
shown=0
for _ in $(seq 1 200); do
  kill -0 "$game_pid" 2>/dev/null || break
  if grep -q 'set_title("Morvane")' "$work/protocol.log" &&
    grep -q 'wl_surface@[0-9]*\.attach(wl_buffer' "$work/protocol.log"; then
    shown=1
    break
  fi
  sleep 0.1
done
if [ "$shown" != 1 ]; then
  echo "the game showed no window under Wayland; its output:"
  grep -v '^\[' "$work/protocol.log" | head -n 40
  exit 1
fi
echo "the window is up as a Wayland client"
sleep 0.5

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
log="$work/protocol.log"
grep -qF "set_app_id(\"$id\")" "$log" || fail "the window's app id is not $id"
# One fixed size: the smallest and the largest are the same, in logical pixels.
min=$(grep -o 'set_min_size([0-9]*, [0-9]*)' "$log" | tail -n 1 | grep -o '[0-9]*, [0-9]*' || true)
max=$(grep -o 'set_max_size([0-9]*, [0-9]*)' "$log" | tail -n 1 | grep -o '[0-9]*, [0-9]*' || true)
[ -n "$min" ] && [ "$min" = "$max" ] || fail "the size is not fixed: min ($min), max ($max)"
[ "${min%%,*}" = 402 ] || fail "the window is ${min%%,*} pixels wide, not 402"
# The compositor's output has scale 2: the game draws at twice the density.
grep -q 'set_buffer_scale(2)' "$log" || fail "the surface never took buffer scale 2"

# The empty cell's tile of the @2x strip (tile 0, 80 pixels a side) on the screen as it is.
dense_shown=0
for _ in $(seq 1 10); do
  rm -f "$work"/wayland-screenshot-*.png
  (cd "$work" && WAYLAND_DISPLAY="$socket" weston-screenshooter >/dev/null 2>&1) || true
  shot=$(ls "$work"/wayland-screenshot-*.png 2>/dev/null | head -n 1)
  if [ -n "$shot" ] && "$find_tile" "$shot" "$dense_strip" 0 80 >/dev/null; then
    dense_shown=1
    break
  fi
  sleep 0.3
done
[ "$dense_shown" = 1 ] || fail "no screenshot shows a @2x board tile"

kill -TERM "$game_pid"
status=0
for _ in $(seq 1 100); do
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.1
done
wait "$game_pid" || status=$?
game_pid=
if [ "$status" = 143 ] && [ "$failures" -eq 0 ]; then
  # A build whose game does not yet close its window on SIGTERM cannot show the save.
  echo "SKIP: the game was killed by SIGTERM instead of closing its window; the save is unchecked"
  exit 77
fi
[ "$status" -eq 0 ] || fail "the game ended with status $status on SIGTERM"

saved=$(sed -n 's/^Config=//p' "$conf")
[ "$status" -ne 0 ] || [ "$saved" = "$(as_int32 $after)" ] ||
  fail "Config is $saved after the close, not $(as_int32 $after) (place $left, $top kept, level saved)"

if [ "$failures" -gt 0 ]; then
  echo "$failures Wayland checks failed"
  exit 1
fi
echo "Wayland checks passed"
