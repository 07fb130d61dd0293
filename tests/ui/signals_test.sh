#!/usr/bin/env bash
# The real game under Xvfb, ended by signals. SIGTERM, SIGHUP and SIGINT close it as its close
# box does: "Config" is saved with the place, level and quick play, and the exit status is 0, also
# with a modal dialog open, and for a logout's SIGTERM and SIGHUP together. The same signal again
# while it closes ends it at once. Under a file-size limit the save is refused and said on stderr,
# the file untouched; the program still ends with 0. SIGTERM over the message of a failed start
# closes it: exit status 1. A FIFO beside the settings file (where older versions kept their lock)
# or in its place never hangs the game.
. "$(dirname "$0")/../common/fail_loudly.sh"

game=$1
copy=$2
if [ -z "${SIGNALS_INSIDE_X:-}" ]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  # A session bus of its own, as a desktop has: without one Qt's accessibility start-up asks
  # dbus-launch for a bus bound to the display, and after a game killed while closing the next
  # start could hang there for good.
  SIGNALS_INSIDE_X=1 WORK="$work" QT_QPA_PLATFORM=xcb HOME="$work" XDG_RUNTIME_DIR="$work" \
    dbus-run-session -- "$(dirname "$0")/../common/own_x_display.sh" "-screen 0 1024x768x24" \
    "$0" "$game" "$copy"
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
# start CASE [FILE-SIZE-LIMIT [FILE-CONTENTS]]: the game on a store of its own.
start() {
  export XDG_CONFIG_HOME="$WORK/$1"
  conf="$XDG_CONFIG_HOME/Telvik/Morvane.conf"
  mkdir -p "$(dirname "$conf")"
  printf '[General]\nConfig=%s\n' "$(signed $kept)" >"$conf"
  [ -z "${3:-}" ] || printf '%s' "$3" >"$conf"
  if [ -n "${2:-}" ]; then
    # Through a pipe: a file would not take the message under the limit.
    prlimit --fsize="$2" "$game" 2> >(cat >"$WORK/$1.err") &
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

# No file may grow: the save of a new place is refused and said, the program ends normally.
start limited 0
xdotool windowmove --sync "$window" 200 80
sleep 0.5
kill -TERM "$pid"
finish 10
[ "$status" -eq 0 ] || fail "under a file-size limit: exit status $status"
expect_config "$kept" "under a file-size limit"
grep -q "could not be kept" "$WORK/limited.err" || fail "the refused save was not said: $(cat "$WORK/limited.err")"
echo "under a file-size limit: exit status 0, the refused save said on stderr"

# A file-size limit a few bytes above the file: the longer Config does not fit, and the file,
# champions and all, stays byte for byte.
table='[General]\nConfig=0\nData=@ByteArray(\x1f\x1\x1\x1\x1\x1)\n'
contents=$(printf "$table")
start near-limit $((${#contents} + 3)) "$contents"
cp "$conf" "$WORK/near-limit.before"
xdotool windowmove --sync "$window" 321 123
sleep 0.5
kill -TERM "$pid"
finish 10
[ "$status" -eq 0 ] || fail "a few bytes above the limit: exit status $status"
cmp -s "$conf" "$WORK/near-limit.before" || fail "a few bytes above the limit: the file became $(cat "$conf")"
grep -q "could not be kept" "$WORK/near-limit.err" || fail "the refused save was not said"
echo "a file-size limit a few bytes above the file: the save refused and said, the file untouched"

# A logout: SIGTERM and SIGHUP at once are one request to close.
start logout
xdotool windowmove --sync "$window" 130 70
sleep 0.5
kill -TERM "$pid"
kill -HUP "$pid"
finish 10
[ "$status" -eq 0 ] || fail "SIGTERM and SIGHUP at once: exit status $status"
expect_config $((130 | (70 << 14) | kept)) "SIGTERM and SIGHUP at once"
left=$(find "$(dirname "$conf")" -mindepth 1 ! -name Morvane.conf)
[ -z "$left" ] || fail "SIGTERM and SIGHUP at once: left beside the file: $left"
echo "SIGTERM and SIGHUP at once: exit status 0, Config saved, nothing left beside the file"

# Over the message of a failed start (the settings file is a folder): SIGTERM closes it.
export XDG_CONFIG_HOME="$WORK/failed-start"
mkdir -p "$XDG_CONFIG_HOME/Telvik/Morvane.conf"
"$game" 2>/dev/null &
pid=$!
timeout 20 xdotool search --sync --onlyvisible --name '^Morvane$' >/dev/null || fail "no start-up message"
kill -TERM "$pid"
finish 10
[ "$status" -eq 1 ] || fail "SIGTERM over the start-up message: exit status $status"
echo "SIGTERM over the message of a failed start: closed, exit status 1"

# A FIFO where older versions kept their lock: never opened; the close writes the window's Config.
mkdir -p "$WORK/fifo-lock/Telvik"
mkfifo "$WORK/fifo-lock/Telvik/Morvane.conf.write-lock"
start fifo-lock
xdotool windowmove --sync "$window" 120 60
sleep 0.5
kill -TERM "$pid"
finish 10
[ "$status" -eq 0 ] || fail "FIFO beside the file: exit status $status"
expect_config $((120 | (60 << 14) | kept)) "FIFO beside the file"
[ -p "$XDG_CONFIG_HOME/Telvik/Morvane.conf.write-lock" ] || fail "FIFO beside the file: it went"
echo "a FIFO where older versions kept their lock: never opened, Config saved at close"

# The settings file replaced by a FIFO while the game runs: Game, Champions says so in a message
# of the game's name, then opens, empty.
start fifo-file
rm "$conf"
mkfifo "$conf"
xdotool windowfocus --sync "$window"
xdotool key alt+g
sleep 0.3
xdotool key c
said=0
for _ in $(seq 1 100); do
  said=$(xdotool search --onlyvisible --name '^Morvane$' 2>/dev/null | wc -l) || true
  [ "$said" -lt 2 ] || break
  sleep 0.1
done
[ "$said" -ge 2 ] || fail "no message said that the settings file is a FIFO"
xdotool key Return
timeout 10 xdotool search --sync --onlyvisible --name '^Champions$' >/dev/null ||
  fail "the champions dialog did not open over a FIFO"
kill -TERM "$pid"
finish 10
[ "$status" -eq 0 ] || fail "FIFO settings file: exit status $status"
[ -p "$conf" ] || fail "the FIFO was replaced"
echo "a FIFO in the settings file's place: said as Champions opens, the game closes with 0"

# The settings file's first read fails (EIO): the start fails with its message, and the file,
# Config and all, is not rewritten.
start eio-read
kill -TERM "$pid"
finish 10
cp "$conf" "$WORK/eio-read.before"
# Only the main thread is traced (no -f), so that strace ends with the game and with its status,
# and not with the helpers the desktop may start for it.
strace -o /dev/null -P "$conf" -e inject=pread64:error=EIO:when=1 "$game" 2>/dev/null &
tracer=$!
timeout 30 xdotool search --sync --onlyvisible --name '^Morvane$' >/dev/null || fail "EIO: no message"
kill -TERM "$(pgrep -P "$tracer")"
pid=$tracer
finish 10
[ "$status" -eq 1 ] || fail "EIO on the first read: exit status $status"
cmp -s "$conf" "$WORK/eio-read.before" || fail "EIO on the first read: the file became $(cat "$conf")"
echo "EIO on the settings file's first read: the start fails with its message, the file untouched"

# A full disk at close (a small tmpfs, where this may mount one): the save is refused and said,
# the table and Config stay byte for byte, exit status 0. Notes of the user's after the table
# make the change need more room than the file's last block has.
full="$WORK/full-disk/Telvik"
mkdir -p "$full"
if [ "$(id -u)" -eq 0 ] && mount -t tmpfs -o size=64k tmpfs "$full" 2>/dev/null; then
  trap 'umount "$full" 2>/dev/null || true; rm -rf "$WORK"' EXIT
  start full-disk "" "$contents
[Notes]
Big=$(head -c 8000 /dev/zero | tr '\0' x)
"
  cp "$conf" "$WORK/full-disk.before"
  dd if=/dev/zero of="$full/filler" bs=4k 2>/dev/null || true
  xdotool windowmove --sync "$window" 222 111
  sleep 0.5
  kill -TERM "$pid"
  finish 10
  [ "$status" -eq 0 ] || fail "a full disk at close: exit status $status"
  cmp -s "$conf" "$WORK/full-disk.before" || fail "a full disk at close: the file became $(cat "$conf")"
  grep -q "could not be kept" "$WORK/full-disk.err" || fail "a full disk at close: nothing said"
  umount "$full"
  echo "a full disk at close: the save refused and said, the file untouched, exit status 0"
else
  echo "SKIP: a full disk needs root and the right to mount a tmpfs"
fi
