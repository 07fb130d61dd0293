#!/usr/bin/env bash
# own_x_display.sh "SERVER ARGS" COMMAND...: runs COMMAND on an Xvfb of its own and ends with its
# status. xvfb-run -a takes the first display without a lock file, so tests that start together
# can pick the same one and a window manager then finds no display (seen: one run in sixteen at
# once); with -displayfd the server takes a free number itself and says which.
. "$(dirname "$0")/../common/fail_loudly.sh"

server_args=$1
shift
dir=$(mktemp -d)
xvfb=""
cleanup() {
  if [ -n "$xvfb" ]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
  rm -rf "$dir"
}
trap cleanup EXIT

# The server loads every cookie of its file whatever display it names; clients look theirs up
# by the display, which is known only once the server runs.
cookie=$(mcookie)
export XAUTHORITY="$dir/Xauthority"
xauth -q -f "$XAUTHORITY" add :0 . "$cookie" 2>/dev/null
mkfifo "$dir/display"
# shellcheck disable=SC2086 # the server's arguments are words, as for xvfb-run -s
Xvfb -displayfd 3 -nolisten tcp -auth "$XAUTHORITY" $server_args 3>"$dir/display" \
  2>"$dir/xvfb.log" </dev/null &
xvfb=$!
number=""
read -r -t 60 number <"$dir/display" || true
if [ -z "$number" ]; then
  echo "Xvfb did not start:" >&2
  cat "$dir/xvfb.log" >&2
  exit 1
fi
xauth -q -f "$XAUTHORITY" add ":$number" . "$cookie" 2>/dev/null
export DISPLAY=":$number"

status=0
"$@" || status=$?
exit "$status"
