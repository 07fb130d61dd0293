#!/usr/bin/env bash
# Builds the source package in a fresh system of each Debian release given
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
checked=()
unchecked=()
for release in "$@"; do
  if [ "$release" = "$here" ] || [ "${MORVANE_RELEASE_TESTS:-}" = all ]; then
    checked+=("$release")
  else
    unchecked+=("$release")
  fi
done

failed=()
build() {
  "$(dirname "$0")/release_build_test.sh" "$1" "$source_package" "$out/$1" "$2" >"$out/$1.log" 2>&1
}
# The builds without their tests at once: most of each is fetching, unpacking and compiling,
# which overlap well.
pids=()
for release in "${unchecked[@]}"; do
  build "$release" nocheck &
  pids+=($!)
done
for i in "${!pids[@]}"; do
  wait "${pids[$i]}" || failed+=("${unchecked[$i]}")
done
# Those with their tests one after the other, alone: the suite has tests of timing (a search cut
# short in time, windows that wait for their timers) that a machine busy with other builds fails.
for release in "${checked[@]}"; do
  build "$release" check || failed+=("$release")
done

for release in "$@"; do
  cat "$out/$release.log"
done
echo "the builds in $*: $((SECONDS - started)) s in all, on $(nproc) cores"
[ ${#failed[@]} -eq 0 ] || { echo "FAIL: the build failed in ${failed[*]}"; exit 1; }
