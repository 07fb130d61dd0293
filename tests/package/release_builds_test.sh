#!/usr/bin/env bash
# Builds the source package in a fresh system of each Debian release given, all at once
# (release_build_test.sh each): with the build's tests in this machine's own release, whose suite
# make test runs in full anyway, without them in the others, unless MORVANE_RELEASE_TESTS=all asks
# for the tests everywhere. Arguments: the folder holding the source package, a folder for the
# results (one folder a release), the releases.
. "$(dirname "$0")/../common/fail_loudly.sh"
source_package=$1
out=$2
shift 2
releases=("$@")

if [ "$(id -u)" -ne 0 ]; then
  echo "SKIP: a fresh Debian system from mmdebstrap needs root"
  exit 77
fi
. /etc/os-release
here=${VERSION_CODENAME:-sid}
mkdir -p "$out"
started=$SECONDS
pids=()
for release in "$@"; do
  mode=nocheck
  [ "$release" != "$here" ] && [ "${MORVANE_RELEASE_TESTS:-}" != all ] || mode=check
  "$(dirname "$0")/release_build_test.sh" "$release" "$source_package" "$out/$release" "$mode" \
    >"$out/$release.log" 2>&1 &
  pids+=($!)
done
failed=()
for i in "${!pids[@]}"; do
  wait "${pids[$i]}" || failed+=("${releases[$i]}")
done
for release in "$@"; do
  cat "$out/$release.log"
done
echo "the builds in $*: $((SECONDS - started)) s together, on $(nproc) cores"
[ ${#failed[@]} -eq 0 ] || { echo "FAIL: the build failed in ${failed[*]}"; exit 1; }
