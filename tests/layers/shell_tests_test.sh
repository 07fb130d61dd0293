#!/usr/bin/env bash
# Every shell test sources tests/common/fail_loudly.sh before anything else it runs, so that one
# that fails says which command, where and why. Argument: the source folder.
. "$(dirname "$0")/../common/fail_loudly.sh"
tests=$1/tests

quiet=()
while IFS= read -r -d '' script; do
  [ "$script" != "$tests/common/fail_loudly.sh" ] || continue
  # The first line that runs something, past the #! line, comments and blank lines.
  first=$(awk '!/^[[:space:]]*(#|$)/ { print; exit }' "$script")
  [[ "$first" == '. "$(dirname "$0")/'*'common/fail_loudly.sh"' ]] || quiet+=("${script#"$1/"}: $first")
done < <(find "$tests" -name '*.sh' -print0)

if [ ${#quiet[@]} -gt 0 ]; then
  echo "FAIL: shell tests that do not start with fail_loudly.sh:"
  printf '  %s\n' "${quiet[@]}"
  exit 1
fi
echo "every shell test starts with fail_loudly.sh"
