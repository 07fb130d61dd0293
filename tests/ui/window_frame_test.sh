#!/usr/bin/env bash
# The saved place judged with the real frame: the game under Xvfb with a window manager (openbox)
# that frames it. For saved places at the rule's edges it checks where the frame lands.
. "$(dirname "$0")/../common/fail_loudly.sh"

game=$1
if [ -z "${FRAME_INSIDE_X:-}" ]; then
  home=$(mktemp -d)
  trap 'rm -rf "$home"' EXIT
  FRAME_INSIDE_X=1 QT_QPA_PLATFORM=xcb HOME="$home" XDG_CONFIG_HOME="$home/.config" \
    XDG_RUNTIME_DIR="$home" "$(dirname "$0")/../common/own_x_display.sh" "-screen 0 1280x1024x24" \
    "$0" "$game"
  exit $?
fi

screen_w=1280
screen_h=1024
conf="$XDG_CONFIG_HOME/Telvik/Morvane.conf"
mkdir -p "$(dirname "$conf")"

openbox >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null || true' EXIT
framed=""
for _ in $(seq 1 300); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && { framed=1; break; }
  sleep 0.1
done
[ -n "$framed" ] || { echo "openbox did not come up"; exit 1; }

# Where the frame of `window` is and its outer size, "X Y W H"; nothing while it is not framed.
frame_of() {
  local extents x y w h
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ' ')
  [ -n "$extents" ] || return 0
  IFS=, read -r el er et eb <<<"$extents"
  # The client's place on the root window (xdotool's own geometry counts the frame twice).
  read -r x y w h < <(xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF}
    /Absolute upper-left Y/ {y=$NF} /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}')
  echo "$((x - el)) $((y - et)) $((w + el + er)) $((h + et + eb))"
}

# Starts the game on a saved place (left, top) and prints "X Y W H" of its frame once the frame
# stands at the expected "X Y" (when given) and holds still there, or after 5 s whatever it is.
frame_for() {
  printf '[General]\nConfig=%d\n' $(( ($1 & 0x3FFF) | (($2 & 0x3FFF) << 14) )) >"$conf"
  "$game" &
  local pid=$! expected=${3:-} window last="" now="" still=0
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Morvane$' | head -n 1)
  for _ in $(seq 1 50); do
    now=$(frame_of "$window")
    if [ -n "$now" ] && [ "$now" = "$last" ]; then still=$((still + 1)); else still=0; fi
    last=$now
    if [ -n "$now" ] && { [ -z "$expected" ] || [ "${now% * *}" = "$expected" ]; }; then
      [ "$still" -ge 2 ] && break
    fi
    sleep 0.1
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo "$now"
}

read -r _ _ W H < <(frame_for 0 0)
[ -n "${W:-}" ] || { echo "the window was never framed"; exit 1; }
echo "outer size ${W}x${H}"
cx=$(( (screen_w - W) / 2 ))
cy=$(( (screen_h - H) / 2 ))

failed=0
check() {  # saved left, saved top, expected left, expected top
  local got
  got=$(frame_for "$1" "$2" "$3 $4")
  if [ "${got% * *}" = "$3 $4" ]; then
    echo "saved ($1, $2): frame at ($3, $4)"
  else
    echo "saved ($1, $2): frame at (${got% * *}), expected ($3, $4)"
    failed=1
  fi
}
check $((screen_w - W)) 100 $cx $cy
check $((screen_w - W - 1)) 100 $((screen_w - W - 1)) 100
check 100 $((screen_h - H)) $cx $cy
check 100 $((screen_h - H - 1)) 100 $((screen_h - H - 1))
check -10 -5 -10 -5
check -400 -290 $cx $cy
exit $failed
