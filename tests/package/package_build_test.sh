#!/usr/bin/env bash
# Builds the Debian packages from a copy of the tree as a packager would (scripts/build-package.sh,
# without the tests), in a plain environment, for the checks that follow; fails unless the source
# package, the game's package and its debug symbols all come out. Arguments: the source folder,
# the folder for the results (emptied first).
. "$(dirname "$0")/../common/fail_loudly.sh"
source_dir=$1
out=$2

rm -rf "$out"
mkdir -p "$out"
umask 022
if ! env TZ=UTC LC_ALL=C.UTF-8 LANG=C.UTF-8 DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" \
  "$source_dir/scripts/build-package.sh" "$out" >"$out/build.log" 2>&1; then
  tail -n 40 "$out/build.log"
  echo "FAIL: dpkg-buildpackage failed; the whole log is $out/build.log"
  exit 1
fi

version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -SVersion)
arch=$(dpkg --print-architecture)
failures=0
for file in "morvane_$version.dsc" "morvane_$version.tar.xz" "morvane_${version}_$arch.changes" \
  "morvane_${version}_$arch.buildinfo" "morvane_${version}_$arch.deb" \
  "morvane-dbgsym_${version}_$arch.deb"; do
  [ -s "$out/$file" ] || { echo "FAIL: dpkg-buildpackage made no $file"; failures=$((failures + 1)); }
done
# The build needs no tests: none was built.
if grep -q -E 'Linking CXX executable .*_test' "$out/build.log"; then
  echo "FAIL: with nocheck the tests were built all the same"
  failures=$((failures + 1))
fi
[ "$failures" -eq 0 ]
# The checks after need the packages and the sources, not the objects.
rm -rf "$out"/morvane-*/obj-*
echo "built: $(cd "$out" && ls -- *.dsc *.deb | tr '\n' ' ')"
