#!/usr/bin/env bash
# Checks the packages that Package.Builds made: the game's fields, files and hardening, its debug
# symbols, and lintian on the whole upload (the .changes: source, binaries, .buildinfo): anything
# but the two notes on the game's own texts fails. Arguments: the folder of the build, the id of
# the menu entry and the metadata, the version that CMake gives the game.
. "$(dirname "$0")/../common/fail_loudly.sh"
out=$1
id=$2
project_version=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
changes=$(ls "$out"/morvane_*.changes)
deb=$(ls "$out"/morvane_*.deb)
dbgsym=$(ls "$out"/morvane-dbgsym_*.deb)
changelog=$(ls "$out"/morvane-*/debian/changelog)
version=$(dpkg-parsechangelog -l "$changelog" -SVersion)

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Every file carries the time of the changelog's last entry.
changelog_time=$(TZ=UTC date -d "@$(dpkg-parsechangelog -l "$changelog" -STimestamp)" '+%F %R')
other_times=$(TZ=UTC dpkg-deb -c "$deb" | awk -v t="$changelog_time" '$4 " " $5 != t' | head -n 3)
[ -z "$other_times" ] || fail "files not dated $changelog_time: $other_times"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = morvane ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)'"
[ "$version" = "$project_version" ] ||
  fail "debian/changelog says version $version, CMakeLists.txt $project_version"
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
  "-rwxr-xr-x root/root ./usr/games/morvane-engine" \
  "-rw-r--r-- root/root ./usr/share/man/man6/morvane.6.gz" \
  "-rw-r--r-- root/root ./usr/share/man/man6/morvane-engine.6.gz" \
  "-rw-r--r-- root/root ./usr/share/metainfo/$id.metainfo.xml" \
  "-rw-r--r-- root/root ./usr/share/applications/$id.desktop" \
  "-rw-r--r-- root/root ./usr/share/doc/morvane/copyright" \
  "-rw-r--r-- root/root ./usr/share/doc/morvane/changelog.gz"; do
  grep -qxF -- "$expected" <<<"$contents" || fail "the package lacks '$expected'"
done
odd_dirs=$(grep '^d' <<<"$contents" | grep -v '^drwxr-xr-x root/root ' || true)
[ -z "$odd_dirs" ] || fail "folders not 755 root: $odd_dirs"

# Built as Debian builds: position independent, relro and now, the stack protector, the fortified
# functions, stripped of the compilers' notes.
mkdir "$work/root"
dpkg-deb -x "$deb" "$work/root"
game="$work/root/usr/games/morvane"
grep -q 'Type: *DYN' <<<"$(readelf -hW "$game")" || fail "the game is not position independent"
grep -q GNU_RELRO <<<"$(readelf -lW "$game")" || fail "the game has no relro segment"
grep -q 'FLAGS.*BIND_NOW' <<<"$(readelf -dW "$game")" || fail "the game is not linked with -z now"
grep -q __stack_chk_fail <<<"$(readelf -sW --dyn-syms "$game")" || fail "no stack protector"
grep -q '__[a-z]*_chk@' <<<"$(readelf -sW --dyn-syms "$game")" || fail "no fortified functions"
if grep -qF .comment <<<"$(readelf -SW "$game")"; then fail "the game keeps its .comment"; fi

# The debug symbols belong to this very game: the build id in the name of their file is the game's.
build_id=$(readelf -nW "$game" | awk '/Build ID:/ { print $NF }')
[ -n "$build_id" ] || fail "the game has no build id"
debug_file="./usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug"
dpkg-deb -c "$dbgsym" | awk '{ print $NF }' | grep -qxF "$debug_file" ||
  fail "$(basename "$dbgsym") lacks $debug_file: $(dpkg-deb -c "$dbgsym" | awk '{ print $NF }' | grep debug$)"
[ "$(dpkg-deb -f "$dbgsym" Depends)" = "morvane (= $version)" ] ||
  fail "the debug symbols depend on '$(dpkg-deb -f "$dbgsym" Depends)'"

# The upload holds the source package, both binary packages and the build's record.
listed=$(sed -n '/^Files:/,/^[^ ]/p' "$changes" | awk 'NF == 5 { print $5 }' | sort | tr '\n' ' ')
expected=$(cd "$out" && ls -- *.dsc *.tar.xz *.deb *.buildinfo | sort | tr '\n' ' ')
[ "$listed" = "$expected" ] || fail "the .changes lists '$listed', not '$expected'"

# Everything lintian says about the upload, to the pedantic notes, fails, but the two misspellings
# that the game's own texts carry and, from a lintian older than the Standards-Version that
# unstable's lintian holds current, that it knows no such version (README).
standards_version=$(sed -n 's/^Standards-Version: *//p' "$(dirname "$changelog")/control")
report=$(lintian --display-info --pedantic "$changes" 2>&1 | grep -v 'running with root privileges' || true)
[ -z "$report" ] || echo "$report"
unexpected=$(grep -v -e '^I: morvane: spelling-error-in-binary informations information ' \
  -e '^I: morvane: spelling-error-in-binary programm program ' \
  -e "^W: morvane source: newer-standards-version $standards_version " <<<"$report" || true)
[ -z "$unexpected" ] || fail "lintian: $unexpected"

if [ "$failures" -gt 0 ]; then
  echo "$failures package checks failed"
  exit 1
fi
echo "package checks passed: $(basename "$deb")"
