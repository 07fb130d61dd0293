#!/usr/bin/env bash
# Prints what git sees changed or new in this tree (nothing outside a git checkout), for make test
# to hold the tree after the tests against the tree before: the tests leave nothing behind.
set -euo pipefail
cd "$(dirname "$0")/.."
git -c safe.directory="$PWD" status --porcelain --untracked-files=all 2>/dev/null || true
