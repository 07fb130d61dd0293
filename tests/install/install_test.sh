#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and checks that every file lands where a desktop
# and a software centre look for it. Arguments: the cmake command, the build folder, the id of the
# menu entry and the metadata.
. "$(dirname "$0")/../common/fail_loudly.sh"
cmake_command=$1
build_dir=$2
id=$3

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR="$root" "$cmake_command" --install "$build_dir" --prefix /usr >/dev/null

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

for program in morvane morvane-engine; do
  [ -x "$root/usr/games/$program" ] || fail "usr/games/$program missing or not executable"
done

# A PNG's width and height are the two big-endian 32-bit numbers at bytes 16 to 23.
png_size() {
  local b
  read -r -a b < <(od -An -tu1 -j16 -N8 "$1")
  echo "$(((b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3]))x$(((b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7]))"
}
for size in 16 22 24 32 48 64 128 256; do
  icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/morvane.png"
  if [ ! -f "$icon" ]; then
    fail "$icon missing"
    continue
  fi
  [ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$icon is not a PNG"
  [ "$(png_size "$icon")" = "${size}x${size}" ] || fail "$icon is $(png_size "$icon"), not ${size}x${size}"
done

entry="$root/usr/share/applications/$id.desktop"
if [ -f "$entry" ]; then
  for line in "[Desktop Entry]" "Name=Morvane" "Exec=morvane" "Icon=morvane" "Type=Application" \
    "Categories=Game;BoardGame;"; do
    grep -qxF "$line" "$entry" || fail "$id.desktop has no line '$line'"
  done
  desktop-file-validate "$entry" || fail "desktop-file-validate rejects $id.desktop"
else
  fail "$entry missing"
fi

metainfo="$root/usr/share/metainfo/$id.metainfo.xml"
if [ -f "$metainfo" ]; then
  grep -qF "<id>$id</id>" "$metainfo" || fail "$id.metainfo.xml has another id"
  grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "$id.metainfo.xml does not launch $id.desktop"
  # The game has no homepage yet (README): AppStream 1.0 warns of that, and of nothing else.
  if ! report=$(LC_ALL=C.UTF-8 LANGUAGE= appstreamcli validate --no-net "$metainfo" 2>&1); then
    refused=$(grep -E '^[EW]: ' <<<"$report" | grep -vE '^W: [^ ]+:~: url-homepage-missing$' || true)
    if [ -n "$refused" ] || ! grep -qE '^W: [^ ]+:~: url-homepage-missing$' <<<"$report"; then
      fail "appstreamcli rejects $id.metainfo.xml: $report"
    fi
  fi
else
  fail "$metainfo missing"
fi

# Compressed without a time stamp, as Debian wants them.
for file in share/man/man6/morvane.6.gz share/man/man6/morvane-engine.6.gz \
  share/doc/morvane/changelog.gz; do
  if [ ! -f "$root/usr/$file" ]; then
    fail "usr/$file missing"
    continue
  fi
  gzip -t "$root/usr/$file" || fail "usr/$file is not gzip"
  [ "$(od -An -tu4 -j4 -N4 "$root/usr/$file" | tr -d ' ')" = 0 ] || fail "usr/$file has a time stamp"
done
for program in morvane morvane-engine; do
  page=$(zcat "$root/usr/share/man/man6/$program.6.gz" 2>/dev/null || true)
  title=$(tr 'a-z' 'A-Z' <<<"$program")
  grep -q "^\\.TH $title 6 " <<<"$page" || fail "$program.6 is not a page of section 6"
  # whatis and lexgrog read the NAME line raw: plain words, no troff escapes but the dash.
  name_line=$(sed -n '/^\.SH NAME$/{n;p;q}' <<<"$page")
  grep -qE "^$program \\\\- [A-Za-z0-9 ,.']+$" <<<"$name_line" ||
    fail "NAME line of $program.6 is not plain words: $name_line"
done
grep -qF "Files: *" "$root/usr/share/doc/morvane/copyright" || fail "copyright is not in the Debian format"

# Nothing else: no headers, static libraries or test programs.
unexpected=$(cd "$root" && find . -type f | grep -v -e '^\./usr/games/morvane$' \
  -e '^\./usr/games/morvane-engine$' -e '^\./usr/share/man/man6/morvane-engine\.6\.gz$' \
  -e '^\./usr/share/icons/hicolor/[0-9]*x[0-9]*/apps/morvane\.png$' \
  -e "^\./usr/share/applications/$id\.desktop$" -e "^\./usr/share/metainfo/$id\.metainfo\.xml$" \
  -e '^\./usr/share/man/man6/morvane\.6\.gz$' \
  -e '^\./usr/share/doc/morvane/copyright$' -e '^\./usr/share/doc/morvane/changelog\.gz$' || true)
[ -z "$unexpected" ] || fail "unexpected files installed: $unexpected"

if [ "$failures" -gt 0 ]; then
  echo "$failures install checks failed"
  exit 1
fi
echo "install checks passed"
