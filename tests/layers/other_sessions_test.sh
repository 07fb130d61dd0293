#!/usr/bin/env bash
# The tests that the package's build runs (all but those labelled system) pass in a French and a
# German session with their messages installed, and under a clock that faketime moves ahead by
# more than a year or back by weeks, as a rebuilder varies them. Arguments: ctest, the build folder.
. "$(dirname "$0")/../common/fail_loudly.sh"
ctest=$1
build=$(realpath "$2")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# ctest keeps its logs in a folder of its own here, not in those of the run that started this one.
echo "subdirs(\"$build\")" >"$work/CTestTestfile.cmake"

failures=0
for session in "fr_FR.UTF-8 fr +400days+7hours" "de_DE.UTF-8 de -20days"; do
  read -r locale language shift <<<"$session"
  # The session is what it claims: its locale is there and libc speaks its language.
  said=$(LC_ALL=$locale python3 -c 'import locale, os; locale.setlocale(locale.LC_ALL, ""); print(os.strerror(2))' 2>&1) ||
    { echo "FAIL: no locale $locale (scripts/install-deps.sh --test makes it): $said"; failures=$((failures + 1)); continue; }
  [ "$said" != "No such file or directory" ] ||
    { echo "FAIL: $locale speaks English: libc-l10n is missing"; failures=$((failures + 1)); continue; }
  status=0
  (cd "$work" && env LC_ALL="$locale" LANG="$locale" LANGUAGE="$language" NO_FAKE_STAT=1 \
    faketime "$shift" "$ctest" -LE system -j "$(nproc)" --output-on-failure) >"$work/$language.log" 2>&1 ||
    status=$?
  summary=$(grep -E 'tests passed' "$work/$language.log" || echo "no summary")
  if [ "$status" -ne 0 ]; then
    grep -E '^\s*[0-9]+ - .*\((Failed|Timeout|Not Run|Exception)' "$work/$language.log" || tail -n 30 "$work/$language.log"
    echo "FAIL: in $locale at a clock moved $shift: $summary"
    failures=$((failures + 1))
  else
    echo "$locale, clock moved $shift ('$said'): $summary"
  fi
done
[ "$failures" -eq 0 ]
