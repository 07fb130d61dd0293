#!/usr/bin/env bash
# Builds the Debian package from the build's install rules into a temporary folder, twice, and
# checks that both are the same bytes; checks its fields, files and hardening, and runs lintian
# on it: anything but the two notes on the game's own texts fails. Arguments: cpack, the build
# folder, the version, the id of the menu entry and the metadata, the source folder.
. "$(dirname "$0")/../common/fail_loudly.sh"
cpack_command=$1
build_dir=$2
version=$3
id=$4
source_dir=$5

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$cpack_command" --config "$build_dir/CPackConfig.cmake" -G DEB -B "$work" >/dev/null
# The second a second later: no time of the packing may show in it.
sleep 1
"$cpack_command" --config "$build_dir/CPackConfig.cmake" -G DEB -B "$work/again" >/dev/null

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

deb="$work/morvane_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "FAIL: no $(basename "$deb"); cpack made: $(ls "$work")"; exit 1; }

again="$work/again/$(basename "$deb")"
cmp -s "$deb" "$again" || fail "two packings of one build differ: $(cmp "$deb" "$again" 2>&1)"
# Every file carries the commit's time.
commit_time=$(TZ=UTC date -d "@$("$source_dir/scripts/source-date-epoch.sh")" '+%F %R')
other_times=$(TZ=UTC dpkg-deb -c "$deb" | awk -v t="$commit_time" '$4 " " $5 != t' | head -n 3)
[ -z "$other_times" ] || fail "files not dated $commit_time: $other_times"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = morvane ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)'"
[ "$(field Section)" = games ] || fail "Section is '$(field Section)'"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
# dpkg-shlibdeps found the libraries the game links.
for library in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6; do
  field Depends | tr ',|' '\n\n' | sed 's/^ *//; s/ .*//' | grep -qxF "$library" ||
    fail "Depends lacks $library: $(field Depends)"
done
# The window's fonts, bold and oblique condensed faces among them.
for package in fonts-dejavu-core fonts-dejavu-extra; do
  field Depends | tr ',|' '\n\n' | sed 's/^ *//; s/ .*//' | grep -qxF "$package" ||
    fail "Depends lacks $package: $(field Depends)"
done
for package in qt6-wayland qt6-translations-l10n; do
  field Recommends | grep -qF "$package" || fail "Recommends lacks $package"
done
[ "$(dpkg-deb -f "$deb" Description | wc -l)" -ge 3 ] || fail "no long description"

contents=$(dpkg-deb -c "$deb" | awk '{ print $1, $2, $NF }')
for expected in "-rwxr-xr-x root/root ./usr/games/morvane" \
  "-rw-r--r-- root/root ./usr/share/man/man6/morvane.6.gz" \
  "-rw-r--r-- root/root ./usr/share/metainfo/$id.metainfo.xml" \
  "-rw-r--r-- root/root ./usr/share/applications/$id.desktop" \
  "-rw-r--r-- root/root ./usr/share/doc/morvane/copyright" \
  "-rw-r--r-- root/root ./usr/share/doc/morvane/changelog.gz"; do
  grep -qxF -- "$expected" <<<"$contents" || fail "the package lacks '$expected'"
done
odd_dirs=$(grep '^d' <<<"$contents" | grep -v '^drwxr-xr-x root/root ' || true)
[ -z "$odd_dirs" ] || fail "folders not 755 root: $odd_dirs"

# Built as Debian builds: relro and now, the stack protector, stripped of the compilers' notes.
mkdir "$work/root"
dpkg-deb -x "$deb" "$work/root"
game="$work/root/usr/games/morvane"
grep -q GNU_RELRO <<<"$(readelf -lW "$game")" || fail "the game has no relro segment"
grep -q 'FLAGS.*BIND_NOW' <<<"$(readelf -dW "$game")" || fail "the game is not linked with -z now"
grep -q __stack_chk_fail <<<"$(readelf -sW --dyn-syms "$game")" || fail "no stack protector"
if grep -qF .comment <<<"$(readelf -SW "$game")"; then fail "the game keeps its .comment"; fi

# Everything lintian says, to the pedantic notes, fails, but the two misspellings that the game's
# own texts carry.
report=$(lintian --info --pedantic "$deb" 2>&1 | grep -v 'running with root privileges' || true)
[ -z "$report" ] || echo "$report"
unexpected=$(grep -v -e '^I: morvane: spelling-error-in-binary informations information ' \
  -e '^I: morvane: spelling-error-in-binary programm program ' <<<"$report" || true)
[ -z "$unexpected" ] || fail "lintian: $unexpected"

if [ "$failures" -gt 0 ]; then
  echo "$failures package checks failed"
  exit 1
fi
echo "package checks passed: $(basename "$deb")"
