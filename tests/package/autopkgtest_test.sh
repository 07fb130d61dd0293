#!/usr/bin/env bash
# Runs the package's own tests (debian/tests) with autopkgtest against the .deb that
# Package.Builds made, on a fresh Debian of this machine's release from mmdebstrap: autopkgtest
# installs the package and what its tests need there (chroot virtualisation), then runs them.
# Arguments: the folder where Package.Builds left the package, a folder for the results (emptied
# first).
. "$(dirname "$0")/../common/fail_loudly.sh"

# Run by mmdebstrap once the fresh system stands. Arguments: "in-fresh-system", its root, the
# .deb, the unpacked source, the output folder.
if [ "${1:-}" = in-fresh-system ]; then
  root=$2 deb=$3 source=$4 out=$5
  status=0
  autopkgtest --output-dir "$out/autopkgtest" "$deb" "$source/" -- chroot "$root" \
    >"$out/autopkgtest.log" 2>&1 || status=$?
  echo "$status" >"$out/status"
  exit 0
fi

package_dir=$(realpath "$1")
out=$(realpath -m "$2")
if [ "$(id -u)" -ne 0 ]; then
  echo "SKIP: a fresh Debian system from mmdebstrap needs root"
  exit 77
fi
deb=$(ls "$package_dir"/morvane_*.deb)
source=$(ls -d "$package_dir"/morvane-*/)
rm -rf "$out"
mkdir -p "$out"

. /etc/os-release
started=$SECONDS
status=0
# A mirror or cache may serve a release's index some time after the archive signed it; the
# signature is checked all the same.
mmdebstrap --quiet --variant=apt --aptopt='Acquire::Check-Valid-Until "false"' \
  --customize-hook="\"$0\" in-fresh-system \"\$1\" \"$deb\" \"${source%/}\" \"$out\"" \
  "$VERSION_CODENAME" /dev/null >"$out/mmdebstrap.log" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
  tail -n 30 "$out/mmdebstrap.log"
  echo "FAIL: mmdebstrap $VERSION_CODENAME ended with status $status"
  exit 1
fi
echo "autopkgtest on a fresh $VERSION_CODENAME: $((SECONDS - started)) s"

# autopkgtest's summary: one line per test of debian/tests/control, each PASS.
summary="$out/autopkgtest/summary"
[ -s "$summary" ] || { tail -n 30 "$out/autopkgtest.log"; echo "FAIL: autopkgtest wrote no summary"; exit 1; }
cat "$summary"
tests=$(sed -n 's/^Tests: *//p' "$source/debian/tests/control" | tr ' ' '\n' | sort)
failures=0
for test in $tests; do
  grep -qE "^$test +PASS" "$summary" || { echo "FAIL: autopkgtest's $test did not pass"; failures=$((failures + 1)); }
done
if [ "$(cat "$out/status")" -ne 0 ] || [ "$failures" -gt 0 ]; then
  grep -E '^(ok|FAIL):' "$out/autopkgtest.log" || tail -n 40 "$out/autopkgtest.log"
  echo "FAIL: autopkgtest ended with status $(cat "$out/status")"
  exit 1
fi
