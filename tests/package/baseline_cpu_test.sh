#!/usr/bin/env bash
# Debian's amd64 baseline has no popcnt: a binary may use it only in the functions built twice
# for the loader to choose from ("[clone .popcnt]"), and the search must have such clones, or it
# runs at half speed on every processor. Arguments: the binaries.
. "$(dirname "$0")/../common/fail_loudly.sh"

failures=0
for binary in "$@"; do
  # One line per popcnt instruction: the function it lies in.
  users=$(objdump -d --no-show-raw-insn -C "$binary" |
    awk '/^[0-9a-f]+ <.*>:$/ { fn = $0; next } /\tpopcnt/ { print fn }')
  outside=$(grep -vF '[clone .popcnt]' <<<"$users" | sort -u || true)
  in_clones=$(grep -cF '[clone .popcnt]' <<<"$users" || true)
  name=$(basename "$binary")
  if [ -n "$outside" ]; then
    echo "FAIL: $name uses popcnt outside its popcnt clones, in:"
    echo "$outside"
    failures=$((failures + 1))
  fi
  if [ "$in_clones" -eq 0 ]; then
    echo "FAIL: $name has no popcnt clones"
    failures=$((failures + 1))
  fi
  echo "$name: $in_clones popcnt instructions in popcnt clones"
done
[ "$failures" -eq 0 ]
