#!/usr/bin/env bash
# The real game under Xvfb, ended by signals. SIGTERM, SIGHUP and SIGINT close it as its close
# box does: "Config" is saved with the place, level and quick play, and the exit status is 0, also
# with a modal dialog open. A second signal while it closes ends it at once. Under a file-size
# limit the save is refused and said on stderr; the program still ends with 0.
set -euo pipefail

game=$1
copy=$2
if [ -z "${SIGNALS_INSIDE_X:-}" ]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  SIGNALS_INSIDE_X=1 WORK="$work" QT_QPA_PLATFORM=xcb HOME="$work" XDG_RUNTIME_DIR="$work" \
    xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$game" "$copy"
  exit $?
fi

# Job control on: a background job of a script would otherwise start with SIGINT ignored.
set -m

fail() {
  echo "FAIL: $*"
  exit 1
}

# Level 5 (Level 4) and quick play, as a previous run left them.
readonly kept=$(((4 << 28) | (1 << 31)))

# "Config" holds the 32 bits as a signed number.
signed() {
  local value=$1
  ((value < (1 << 31))) || value=$((value - (1 << 32)))
  echo "$value"
}

now_ms() {
  echo $(($(date +%s%N) / 1000000))
}

pid=
window=
conf=
# start CASE [FILE-SIZE-LIMIT]: the game on a store of its own.
start() {
  export XDG_CONFIG_HOME="$WORK/$1"
  conf="$XDG_CONFIG_HOME/Telvik/Morvane.conf"
  mkdir -p "$(dirname "$conf")"
  printf '[General]\nConfig=%s\n' "$(signed $kept)" >"$conf"
  if [ -n "${2:-}" ]; then
    # Through a pipe: a file would not take the message under the limit.
    (
      ulimit -f "$2"
      exec "$game"
    ) 2> >(cat >"$WORK/$1.err") &
  else
    "$game" 2>"$WORK/$1.err" &
  fi
  pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Morvane$' | head -n 1)
  [ -n "$window" ] || fail "$1: no window"
}

# Waits for the game, which must end within the seconds given; its exit status goes to $status.
status=
finish() {
  local seconds=$1
  for _ in $(seq 1 $((seconds * 10))); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    kill -KILL "$pid"
    fail "the game still ran $seconds s after the signal"
  fi
  status=0
  wait "$pid" || status=$?
}

expect_config() {
  grep -qx "Config=$(signed "$1")" "$conf" || fail "$2: Config not as expected: $(cat "$conf")"
}

# Each signal, the window moved in the session first.
x=100
for signal in TERM HUP INT; do
  start "$signal"
  xdotool windowmove --sync "$window" "$x" 50
  sleep 0.5
  kill -"$signal" "$pid"
  finish 10
  [ "$status" -eq 0 ] || fail "SIG$signal: exit status $status"
  expect_config $((x | (50 << 14) | kept)) "SIG$signal"
  echo "SIG$signal: exit status 0, Config saved"
  x=$((x + 10))
done

# Over the champions dialog, which runs its own modal loop.
start dialog
xdotool windowmove --sync "$window" 150 60
sleep 0.5
xdotool windowfocus --sync "$window"
xdotool key alt+g
sleep 0.3
xdotool key c
timeout 10 xdotool search --sync --onlyvisible --name '^Champions$' >/dev/null ||
  fail "the champions dialog did not open"
kill -TERM "$pid"
finish 10
[ "$status" -eq 0 ] || fail "SIGTERM over a dialog: exit status $status"
expect_config $((150 | (60 << 14) | kept)) "SIGTERM over a dialog"
echo "SIGTERM over the champions dialog: exit status 0, Config saved"

# Another copy holds the store, so the save at close waits for it: a second signal ends the game
# there and then, killed by it.
start second
mkfifo "$WORK/hold-input"
"$copy" hold <"$WORK/hold-input" >"$WORK/hold-output" &
holder=$!
exec 7>"$WORK/hold-input"
for _ in $(seq 1 100); do
  grep -q holding "$WORK/hold-output" && break
  sleep 0.1
done
grep -q holding "$WORK/hold-output" || fail "the other copy did not take the store"
kill -TERM "$pid"
sleep 0.5
kill -0 "$pid" 2>/dev/null || fail "the game did not wait for the store it saves to"
second_at=$(now_ms)
kill -TERM "$pid"
finish 10
took=$(($(now_ms) - second_at))
exec 7>&-
wait "$holder" || true
[ "$status" -eq $((128 + 15)) ] || fail "second SIGTERM: exit status $status"
[ "$took" -lt 1500 ] || fail "second SIGTERM: the game took $took ms to end"
echo "second SIGTERM while closing: ended after $took ms, exit status $status"

# No file may grow: the save is refused and said, the program ends normally.
start limited 0
sleep 0.5
kill -TERM "$pid"
finish 10
[ "$status" -eq 0 ] || fail "under a file-size limit: exit status $status"
expect_config "$kept" "under a file-size limit"
grep -q "could not be saved" "$WORK/limited.err" || fail "the refused save was not said: $(cat "$WORK/limited.err")"
echo "under a file-size limit: exit status 0, the refused save said on stderr"
