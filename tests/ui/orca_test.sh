#!/usr/bin/env bash
# The game as a blind player meets it: the real screen reader (Orca, default settings) on a
# session of its own under Xvfb with a window manager, speaking through speech-dispatcher into a
# file. The game starts first, so Orca starting later must make it readable (ORCA_FIRST=1 starts
# Orca first, as on a blind player's desktop); the play script (orca_play.py, a whole game by keys
# and the mouse, the menus and both dialogs, unless another is named) then plays and checks what
# Orca said. dbus-run-session ends the session's bus with the test.
. "$(dirname "$0")/../common/fail_loudly.sh"

game=$1
here=$(cd "$(dirname "$0")" && pwd)
# What the player does and what is checked: orca_play.py unless another script is named.
play=${2:-$here/orca_play.py}
# How long the play may take; the whole session gets 40 s more.
play_seconds=${ORCA_PLAY_SECONDS:-240}
if [ -z "${ORCA_INSIDE:-}" ]; then
  home=$(mktemp -d)
  # ORCA_KEEP=1 keeps the home, with the speech file and Orca's and the game's output, for a look.
  # The speech module may still be writing its last line as everything ends: a second try.
  if [ -n "${ORCA_KEEP:-}" ]; then
    echo "kept in $home"
  else
    trap 'rm -rf "$home" 2>/dev/null || { sleep 1; rm -rf "$home"; }' EXIT
  fi
  mkdir -m 700 "$home/run"
  # No reader's or speech server's settings may leak in, nor a language other than English.
  ORCA_INSIDE=1 HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
    XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$home/run" LANGUAGE=en LANG=C.UTF-8 \
    LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb NO_AT_BRIDGE=0 \
    timeout -k 5 $((play_seconds + 40)) "$here/../common/own_x_display.sh" "-screen 0 1024x768x24" \
    dbus-run-session -- "$0" "$game" "$play" </dev/null
  exit $?
fi
unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_ACCESSIBILITY

pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  # Orca started the speech server on its own; it would outlive the test.
  local speechd_pid="$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid"
  [ ! -s "$speechd_pid" ] || kill "$(cat "$speechd_pid")" 2>/dev/null || true
}
trap cleanup EXIT

# The key a player would bind to Orca's "repeat last notification".
export ORCA_REPEAT_KEY=${ORCA_REPEAT_KEY:-F12}
spoken="$HOME/spoken.txt"
: >"$spoken"
export ORCA_SPOKEN="$spoken"
speechd="$XDG_CONFIG_HOME/speech-dispatcher"
mkdir -p "$speechd/modules"
# Without a sound card only libao lets the server start; the one voice writes each utterance
# into the file, one line each, in UTF-8 (the module's own default is Latin-1).
cat >"$speechd/speechd.conf" <<CONF
AudioOutputMethod "libao"
AddModule "file" "sd_generic" "file.conf"
DefaultModule "file"
LogDir "$HOME/speechd-log"
CONF
cat >"$speechd/modules/file.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' \'\$DATA\' >> $spoken"
AddVoice "en" "MALE1" "file"
GenericLanguage "en" "en" "utf-8"
CONF

openbox >"$HOME/openbox.log" 2>&1 &
pids+=($!)
# A window mapped while the window manager is still starting may never be shown: wait for it.
wm=""
for _ in $(seq 1 300); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && { wm=1; break; }
  sleep 0.1
done
[ -n "$wm" ] || { echo "openbox did not come up:"; cat "$HOME/openbox.log"; exit 1; }
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids+=($!)
bus=""
for _ in $(seq 1 100); do
  bus=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress 2>/dev/null) && [ -n "$bus" ] && break
  sleep 0.2
done
[ -n "$bus" ] || { echo "no accessibility bus (is at-spi2-core installed?)"; exit 1; }

start_orca() {
  mkdir -p "$HOME/orca"
  /usr/bin/python3 "$here/orca_run.py" "$HOME/orca" >"$HOME/orca.log" 2>&1 &
  pids+=($!)
}
# ORCA_FIRST=1: Orca runs before the game starts, as on a blind player's desktop.
if [ -n "${ORCA_FIRST:-}" ]; then
  start_orca
  for _ in $(seq 1 300); do grep -q 'Screen reader on' "$spoken" && break; sleep 0.1; done
fi

# Under AddressSanitizer the whole stack of each allocation, so that the suppression of Qt's own
# leak of key events a slow reader left unanswered finds the frame it names.
[ -z "${ASAN_OPTIONS:-}" ] || export ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0"
"$game" 2>"$HOME/game.err" &
game_pid=$!
pids+=($game_pid)
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Morvane$' | head -n 1) || true
[ -n "$window" ] || { echo "no window titled Morvane; the game's errors:"; cat "$HOME/game.err"; exit 1; }

[ -n "${ORCA_FIRST:-}" ] || start_orca

status=0
timeout -k 5 "$play_seconds" /usr/bin/python3 "$play" "$window" || status=$?
if [ "$status" -ne 0 ]; then
  echo "--- the game's errors:"; cat "$HOME/game.err"
  echo "--- Orca's output:"; tail -n 20 "$HOME/orca.log"
  exit "$status"
fi
for _ in $(seq 1 100); do
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$game_pid" 2>/dev/null; then echo "the game did not end on Ctrl+X"; exit 1; fi
wait "$game_pid" || { echo "the game ended with status $?:"; cat "$HOME/game.err"; exit 1; }
echo "played a whole game by keys and heard it through Orca"
