#!/usr/bin/env bash
# Builds the Debian source and binary packages as a packager would, from a copy of this tree:
# `dpkg-buildpackage -us -uc` in OUT/morvane-VERSION, so that its results land in OUT and the tree
# itself stays clean. Arguments: OUT, then more arguments for dpkg-buildpackage. The environment
# passes through (DEB_BUILD_OPTIONS=nocheck leaves out the tests).
set -euo pipefail
out=$1
shift
source_dir=$(cd "$(dirname "$0")/.." && pwd)
version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -SVersion)
copy="$out/morvane-$version"

rm -rf "$copy"
mkdir -p "$copy"
# What a clone would hold: the tracked files and the new ones, not what git ignores. Without git,
# everything but the build folders and what dpkg-buildpackage leaves.
if git -C "$source_dir" -c safe.directory="$source_dir" rev-parse --is-inside-work-tree \
  >/dev/null 2>&1; then
  git -C "$source_dir" -c safe.directory="$source_dir" ls-files -z --cached --others \
    --exclude-standard | while IFS= read -r -d '' file; do
    # Files deleted but not yet committed are listed too.
    [ ! -e "$source_dir/$file" ] || printf '%s\0' "$file"
  done | tar -C "$source_dir" -c --null --no-recursion -T - | tar -C "$copy" -x
else
  tar -C "$source_dir" -c --exclude-vcs --exclude=./build --exclude='./build-*' \
    --exclude='./obj-*' --exclude=./debian/.debhelper --exclude=./debian/morvane \
    --exclude=./debian/tmp --exclude=./debian/files --exclude=./debian/morvane.substvars \
    --exclude=./debian/debhelper-build-stamp . | tar -C "$copy" -x
fi

cd "$copy"
# The package's time is its changelog's, as on Debian's own builders.
env -u SOURCE_DATE_EPOCH dpkg-buildpackage -us -uc "$@"
