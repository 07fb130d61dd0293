#!/usr/bin/env bash
# Brings every text of the sources into a copy of each translation, as `update_translations`
# would, and fails if any of them is then missing, unfinished or damaged: a text added without
# its translations fails here. Arguments: lupdate, the checker, the .ts files, --, the folders
# that hold the texts, --, lupdate's options.
. "$(dirname "$0")/../common/fail_loudly.sh"
lupdate=$1
checker=$2
shift 2
ts_files=()
while [ "$1" != -- ]; do ts_files+=("$1"); shift; done
shift
dirs=()
while [ "$1" != -- ]; do dirs+=("$1"); shift; done
shift

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
copies=()
for ts in "${ts_files[@]}"; do
  copy="$work/$(basename "$ts")"
  cp "$ts" "$copy"
  "$lupdate" -silent "$@" "${dirs[@]}" -ts "$copy"
  copies+=("$copy")
done
"$checker" "${copies[@]}"
