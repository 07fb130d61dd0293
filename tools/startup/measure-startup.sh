#!/usr/bin/env bash
# Times the game's start against a bare Qt window (one QLabel of the game window's client size) on
# one Xvfb: RUNS starts of each, interleaved, each measured from the start of the process to the
# map of its first window, and the resident memory RSS_AFTER_MS after the start. Prints the
# medians and the ratios.
#
#   tools/startup/measure-startup.sh [GAME]        (GAME defaults to build/morvane)
#
# RUNS (15), RSS_AFTER_MS (2000), STARTUP_BUILD (build/startup) and WITH_SESSION_BUS (0; 1 runs
# everything inside a D-Bus session, as on a desktop) may be set. The environment reaches both
# programs, e.g. LANGUAGE=de or QT_SCALE_FACTOR=2.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
game=$(realpath "${1:-$root/build/morvane}")
runs=${RUNS:-15}
rss_after=${RSS_AFTER_MS:-2000}
out=$(realpath -m "${STARTUP_BUILD:-$root/build/startup}")

if [ -z "${MEASURE_INSIDE_X:-}" ]; then
  mkdir -p "$out"
  cc -O2 -Wall -Wextra -o "$out/map_watch" "$here/map_watch.c" $(pkg-config --cflags --libs xcb)
  g++ -std=c++20 -O2 -fPIC -Wall -Wextra -o "$out/bare_window" "$here/bare_window.cpp" \
    $(pkg-config --cflags --libs Qt6Widgets)
  home=$(mktemp -d)
  trap 'rm -rf "$home"' EXIT
  inner=(env MEASURE_INSIDE_X=1 STARTUP_BUILD="$out" QT_QPA_PLATFORM=xcb HOME="$home"
    XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$home" "$0" "$game")
  [ "${WITH_SESSION_BUS:-0}" = 1 ] && inner=(dbus-run-session -- "${inner[@]}")
  # -noreset: with no other client (a session bus of its own means no dbus-launch), the server
  # would reset each time a program ends, and refuse the next connection meanwhile.
  xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "${inner[@]}"
  exit $?
fi

# The game's client size, from one start that also writes its settings as any later start finds
# them.
"$game" &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)
read -r width height < <(xwininfo -id "$window" | awk '/Width:/ {w = $2} /Height:/ {h = $2}
  END {print w, h}')
kill "$pid"
wait "$pid" || true
echo "client size ${width}x${height}, $runs starts each, RSS at ${rss_after} ms"
# One unmeasured start of the bare window too, so that both find the files in the cache.
"$out/map_watch" "$rss_after" "$out/bare_window" "$width" "$height" >/dev/null

game_map=() game_rss=() bare_map=() bare_rss=()
for ((i = 0; i < runs; i++)); do
  read -r m r < <("$out/map_watch" "$rss_after" "$game" | sed 's/[a-z_]*=//g')
  game_map+=("$m") game_rss+=("$r")
  read -r m r < <("$out/map_watch" "$rss_after" "$out/bare_window" "$width" "$height" |
    sed 's/[a-z_]*=//g')
  bare_map+=("$m") bare_rss+=("$r")
done

median() { printf '%s\n' "$@" | sort -g | awk '{v[NR] = $1} END {
  if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
gm=$(median "${game_map[@]}") bm=$(median "${bare_map[@]}")
gr=$(median "${game_rss[@]}") br=$(median "${bare_rss[@]}")
echo "game map ms: ${game_map[*]}"
echo "bare map ms: ${bare_map[*]}"
echo "game rss kB: ${game_rss[*]}"
echo "bare rss kB: ${bare_rss[*]}"
awk -v gm="$gm" -v bm="$bm" -v gr="$gr" -v br="$br" 'BEGIN {
  printf "median map: game %.1f ms, bare %.1f ms, ratio %.2f\n", gm, bm, gm / bm
  printf "median rss: game %d kB, bare %d kB, above %.2f MB (%.2f MiB)\n", gr, br,
    (gr - br) * 1024 / 1e6, (gr - br) / 1024 }'
