#!/usr/bin/env bash
# Installs the package on a fresh Debian that holds nothing but the package's dependencies
# (mmdebstrap, without recommended packages), starts the game there in English, German and
# Russian on an X server of this machine, and compares each window with the build's own game on
# this machine: the same pixels, so that no face the window uses is missing from the package's
# dependencies. Then purges the package and checks that nothing of it is left.
# Arguments: the folder where Package.Builds left the package, the build folder, the build's game.
. "$(dirname "$0")/../common/fail_loudly.sh"

languages=(en de ru)

# The pixels of an xwd screenshot, without its header and colour table (whose padding bytes xwd
# leaves as they happen to be): big-endian header size at byte 0, number of colours at byte 76,
# 12 bytes a colour.
big_endian_32() {
  od -An -tu1 -j"$2" -N4 "$1" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 }'
}

pixels_of() {
  local header colours
  header=$(big_endian_32 "$1" 0)
  colours=$(big_endian_32 "$1" 76)
  tail -c +$((header + 12 * colours + 1)) "$1"
}

same_pixels() {
  cmp -s <(pixels_of "$1") <(pixels_of "$2")
}

# One screenshot of the whole screen once the game's window stands still: two in a row alike.
# Arguments: the file, then the command that starts the game.
screenshot_of() {
  local shot=$1
  shift
  "$@" &
  local pid=$!
  local window
  window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Morvane$' | head -n 1) || true
  if [ -z "$window" ]; then
    kill "$pid" 2>/dev/null || true
    echo "FAIL: no window titled Morvane from: $*"
    return 1
  fi
  local before="$shot.before"
  xwd -root -silent >"$before"
  for _ in $(seq 1 50); do
    sleep 0.2
    xwd -root -silent >"$shot"
    same_pixels "$before" "$shot" && break
    mv "$shot" "$before"
  done
  rm -f "$before"
  kill "$pid"
  wait "$pid" || true
}

# The same game, started the same way in a language: a home of its own, no saved place, nothing
# of this environment but the display. Arguments: the language, the root of the system it runs in
# ("" for this one), a folder of its own there, the game.
start_game() {
  local language=$1 root=$2 folder=$3 game=$4
  local home=$folder/home-$language
  mkdir -p -m 700 "$root$home"
  cp "$XAUTHORITY" "$root$folder/xauth"
  local run=(env -i PATH=/usr/bin:/bin HOME="$home" XDG_CONFIG_HOME="$home/.config"
    XDG_RUNTIME_DIR="$home" DISPLAY="$DISPLAY" XAUTHORITY="$folder/xauth" LANG=C.UTF-8
    LANGUAGE="$language" QT_QPA_PLATFORM=xcb "$game")
  if [ -n "$root" ]; then
    exec chroot "$root" "${run[@]}"
  else
    exec "${run[@]}"
  fi
}

# Run by mmdebstrap once the fresh system stands: install the package, take the screenshots,
# purge it. Arguments: "in-fresh-system", the fresh system's root, the package, the output folder.
if [ "${1:-}" = in-fresh-system ]; then
  root=$2 deb=$3 out=$4
  cp "$deb" "$root/tmp/"
  chroot "$root" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    "/tmp/$(basename "$deb")" >"$out/install.log" 2>&1 || {
    cat "$out/install.log"
    echo "FAIL: the package does not install on a fresh system"
    exit 1
  }
  for language in "${languages[@]}"; do
    screenshot_of "$out/fresh-$language.xwd" start_game "$language" "$root" /tmp /usr/games/morvane
  done
  chroot "$root" env DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq morvane >/dev/null 2>&1 ||
    { echo "FAIL: apt-get purge morvane failed"; exit 1; }
  left=$(cd "$root" && ls -d usr/games/morvane usr/games/morvane-engine usr/share/doc/morvane \
    usr/share/man/man6/morvane.6.gz usr/share/man/man6/morvane-engine.6.gz \
    usr/share/icons/hicolor/*/apps/morvane.png 2>/dev/null || true)
  [ -z "$left" ] || { echo "FAIL: purged, yet left: $left"; exit 1; }
  exit 0
fi

package_dir=$1
build_dir=$2
game=$3

if [ "$(id -u)" -ne 0 ]; then
  echo "SKIP: a fresh Debian system from mmdebstrap needs root"
  exit 77
fi
if [ -z "${BARE_SYSTEM_INSIDE_X:-}" ]; then
  BARE_SYSTEM_INSIDE_X=1 exec "$(dirname "$0")/../common/own_x_display.sh" "-screen 0 640x480x24" \
    "$0" "$@"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
deb=$(ls "$package_dir"/morvane_*.deb)

for language in "${languages[@]}"; do
  screenshot_of "$work/here-$language.xwd" start_game "$language" "" "$work" "$game"
done

. /etc/os-release
status=0
mmdebstrap --quiet --variant=apt \
  --customize-hook="\"$0\" in-fresh-system \"\$1\" \"$deb\" \"$work\"" \
  "$VERSION_CODENAME" /dev/null >"$work/mmdebstrap.log" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
  grep -E '^(FAIL|E:)' "$work/mmdebstrap.log" || tail -n 20 "$work/mmdebstrap.log"
  echo "FAIL: mmdebstrap $VERSION_CODENAME ended with status $status"
  exit 1
fi

failures=0
for language in "${languages[@]}"; do
  if same_pixels "$work/here-$language.xwd" "$work/fresh-$language.xwd"; then
    echo "$language: the window on the fresh system is the one here, pixel for pixel"
  else
    kept="$build_dir/bare-system-$language"
    cp "$work/here-$language.xwd" "$kept-here.xwd"
    cp "$work/fresh-$language.xwd" "$kept-fresh.xwd"
    echo "FAIL: $language: the window differs on the fresh system; both screens in $kept-*.xwd"
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ]
