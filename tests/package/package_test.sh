#!/usr/bin/env bash
# Builds the Debian package from the build's install rules into a temporary folder, checks its
# fields and files, and runs lintian on it: any error fails. Arguments: cpack, the build folder,
# the version, the id of the menu entry and the metadata.
set -euo pipefail
cpack_command=$1
build_dir=$2
version=$3
id=$4

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$cpack_command" --config "$build_dir/CPackConfig.cmake" -G DEB -B "$work" >/dev/null

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

deb="$work/morvane_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "FAIL: no $(basename "$deb"); cpack made: $(ls "$work")"; exit 1; }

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

# Errors fail; warnings and notes are shown for the record.
status=0
report=$(lintian --fail-on error --display-info "$deb" 2>&1) || status=$?
grep -v 'running with root privileges' <<<"$report" || true
[ "$status" -eq 0 ] || fail "lintian reports errors"

if [ "$failures" -gt 0 ]; then
  echo "$failures package checks failed"
  exit 1
fi
echo "package checks passed: $(basename "$deb")"
