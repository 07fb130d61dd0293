#!/usr/bin/env bash
# Prints the time that a build of this tree gives its files (SOURCE_DATE_EPOCH): that of the
# commit checked out, or outside a git checkout that of the changelog's first entry.
set -euo pipefail
cd "$(dirname "$0")/.."
git -c safe.directory="$PWD" log -1 --format=%ct 2>/dev/null ||
  dpkg-parsechangelog -l debian/changelog -STimestamp
