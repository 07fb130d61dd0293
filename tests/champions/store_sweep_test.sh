#!/usr/bin/env bash
# One change of the settings store, run once for every call of every system call it makes, with a
# fault at that call alone: EIO, ENOSPC for the calls that write, and SIGKILL. The calls are those
# of a clean run under strace, so that a call the store starts to make is swept too. Every store
# holds "Config" and a table, so that a kill can tear the file. The changes: an entry and a new
# "Config" on a table of six, the first change on a new home, and an entry and a clear through
# the second name of a file with two (hard links in two config homes).
#
# After each faulted run: "stored" means the file is byte for byte what a clean change leaves,
# "refused" that it is as before, and nothing hangs. After each killed run, a read through the
# other name (the same one, for a single name) shows the table before or after the change and
# leaves the file byte for byte one of the two, also when that read is killed in its roll-back
# first; the next change through that name is stored at once, leaves the file as clean changes
# leave it, and nothing stays beside it. MORVANE_TEST_SCALE=N sweeps every Nth case (the
# sanitizer builds).
. "$(dirname "$0")/../common/fail_loudly.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
# A copy of its own, which every user may run wherever the build is.
cp "$1" "$work/store_copy"
copy="$work/store_copy"
scale=${MORVANE_TEST_SCALE:-1}
jobs=${MORVANE_TEST_JOBS:-$(nproc)}
# "At once": well under a second, with room for a slow sanitizer build.
quick_ms=$((scale > 1 ? 1500 : 700))
# LeakSanitizer cannot run under a tracer.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

conf_of() { echo "$1/home/Telvik/Morvane.conf"; }
# The home a scenario's change runs in: the second name's, where there is one.
home_of() { if [ -e "$1/home2" ]; then echo "$1/home2"; else echo "$1/home"; fi; }
# change_in DIR CHANGE...: the change by a copy on the first home in DIR.
change_in() {
  local dir=$1
  shift
  XDG_CONFIG_HOME="$dir/home" timeout 20 "$copy" "$@"
}
# change_through DIR CHANGE...: the same through the scenario's home.
change_through() {
  local dir=$1
  shift
  XDG_CONFIG_HOME="$(home_of "$dir")" timeout 20 "$copy" "$@"
}
# keep DIR NAME: the file's bytes as state NAME of the scenario (none: no file).
keep() {
  local file
  file=$(conf_of "$1")
  if [ -e "$file" ]; then cp "$file" "$scenario/$2"; else : >"$scenario/$2.none"; fi
}

# Each scenario: a template home, the change, and the file as clean changes leave it: before,
# after, and after one more entry H from either.
make_scenario() {
  local name=$1 change=$2 linked=$3 run
  scenario="$work/$name"
  mkdir -p "$scenario/template/home"
  if [ "$name" != new ]; then
    [ "$(change_in "$scenario/template" config 123456)" = stored ] || fail "$name: Config"
    for champion in A B C D E F; do
      [ "$(change_in "$scenario/template" enter "$champion")" = stored ] || fail "$name: entering $champion"
    done
  fi
  if [ "$linked" = linked ]; then
    mkdir -p "$scenario/template/home2/Telvik"
    ln "$(conf_of "$scenario/template")" "$scenario/template/home2/Telvik/Morvane.conf"
  fi
  echo "$change" >"$scenario/change"
  echo "$linked" >"$scenario/linked"
  keep "$scenario/template" before
  run="$scenario/clean"
  cp -a "$scenario/template" "$run"
  # shellcheck disable=SC2086
  [ "$(change_through "$run" $change)" = stored ] || fail "$name: the clean change was not stored"
  keep "$run" after
  change_in "$run" show >"$scenario/after.names"
  [ "$(change_in "$run" enter H)" = stored ] || fail "$name: H after the change"
  keep "$run" after-h
  run="$scenario/clean-h"
  cp -a "$scenario/template" "$run"
  [ "$(change_in "$run" enter H)" = stored ] || fail "$name: H instead of the change"
  keep "$run" before-h
  change_in "$scenario/template" show >"$scenario/before.names"
  rm -rf "$scenario/clean" "$scenario/clean-h"
  cmp -s "$scenario/before" "$scenario/after" 2>/dev/null && fail "$name: the change changes nothing"
  # The calls of a clean run, each with how often it is made.
  run="$scenario/traced"
  cp -a "$scenario/template" "$run"
  # shellcheck disable=SC2086
  XDG_CONFIG_HOME="$(home_of "$run")" strace -f -qq -o "$scenario/trace" "$copy" $change >/dev/null
  [ "$(grep -oE '^[0-9]+' "$scenario/trace" | sort -u | wc -l)" -eq 1 ] ||
    fail "$name: the copy ran more than one thread; the sweep counts the calls of one"
  sed -nE 's/^[0-9]+ +([a-z0-9_]+)\(.*/\1/p' "$scenario/trace" | sort | uniq -c >"$scenario/calls"
  rm -rf "$run"
}

# is DIR STATE [killed]: the file in DIR is the scenario's state STATE, byte for byte. A copy
# killed while it made the file may leave it empty, which reads as no file.
is() {
  local file
  file=$(conf_of "$1")
  if [ ! -e "$scenario/$2.none" ]; then
    cmp -s "$file" "$scenario/$2"
  else
    [ ! -e "$file" ] || { [ "${3:-}" = killed ] && [ ! -s "$file" ]; }
  fi
}

# One case: SCENARIO FAULT CALL WHEN. Says "ok <fault> <what was said> [<ms>]" or fails.
sweep_case() {
  local name=$1 fault=$2 call=$3 when=$4 said took inject run
  scenario="$work/$name"
  run=$(mktemp -d "$work/run.XXXXXX")
  cp -a "$scenario/template/." "$run/"
  case $fault in
    kill) inject="$call:signal=KILL:when=$when" ;;
    *) inject="$call:error=${fault^^}:when=$when" ;;
  esac
  local what="$name, ${fault^^} at $call #$when"
  local status=0
  # In a subshell of its own, which keeps the shell's word of the kill to itself.
  # shellcheck disable=SC2046
  (
    XDG_CONFIG_HOME="$(home_of "$run")" timeout 20 strace -f -qq -o /dev/null -e inject="$inject" \
      "$copy" $(cat "$scenario/change") >"$run/said"
    exit $?
  ) 2>/dev/null || status=$?
  [ "$status" -ne 124 ] || fail "$what: no answer in 20 s"
  said=$(tail -n 1 "$run/said")
  case $said in
    stored) is "$run" after || fail "$what: said stored, but the file is not the changed one" ;;
    refused:*) is "$run" before || fail "$what: said '$said', but the file changed" ;;
    *)
      # A killed change may leave the file torn: the next read judges it.
      [ "$fault" = kill ] || is "$run" before || is "$run" after ||
        fail "$what: said nothing, and the file is neither"
      ;;
  esac
  if [ "$(cat "$scenario/linked")" = linked ] && [ -e "$(conf_of "$run")" ]; then
    [ "$(stat -c %i "$(conf_of "$run")")" = "$(stat -c %i "$run/home2/Telvik/Morvane.conf")" ] ||
      fail "$what: the second name lost the file"
  fi
  took=
  if [ "$fault" = kill ]; then
    local start next shown torn=whole
    # The roll-back itself killed once, before it cuts the file back.
    if grep -q morvane-rollback "$(conf_of "$run")" 2>/dev/null; then
      torn=torn
      (
        XDG_CONFIG_HOME="$run/home" timeout 20 strace -f -qq -o /dev/null \
          -e inject=ftruncate:signal=KILL:when=1 "$copy" show >/dev/null
        exit $?
      ) 2>/dev/null || true
    fi
    shown=$(change_in "$run" show) || fail "$what: the next read said '$shown'"
    [ "$shown" = "$(cat "$scenario/before.names")" ] || [ "$shown" = "$(cat "$scenario/after.names")" ] ||
      fail "$what: the next read showed '$shown'"
    is "$run" before killed || is "$run" after ||
      fail "$what: after the next read the file is neither"
    start=$(date +%s%N)
    next=$(change_in "$run" enter H) || true
    took=$((($(date +%s%N) - start) / 1000000))
    [ "$next" = stored ] || fail "$what: the next change said '$next'"
    [ "$took" -lt "$quick_ms" ] || fail "$what: the next change took $took ms"
    is "$run" before-h || is "$run" after-h || fail "$what: the next change left another file"
    local left
    left=$(find "$run" -mindepth 3 ! -name Morvane.conf)
    [ -z "$left" ] || fail "$what: left beside the file: $left"
  fi
  rm -rf "$run"
  case $said in refused:*) said=refused ;; stored) ;; *) said=silent ;; esac
  echo "ok $fault $said ${took:-0} ${torn:-}"
}
export -f sweep_case is change_in change_through home_of conf_of fail
export work copy quick_ms

writing=" write pwrite64 writev pwritev pwritev2 ftruncate fallocate fsync fdatasync openat creat \
mkdir mkdirat link linkat rename renameat renameat2 symlink symlinkat fchmod chmod utimensat \
fsetxattr lsetxattr setxattr "

# Under AddressSanitizer the memory calls are its runtime's, which cannot take a fault (it hangs
# on a failed mmap); the store makes none of its own.
memory=" mmap munmap mprotect madvise mremap brk "
ldd "$copy" | grep -q libasan || memory=" "

make_scenario six "enter G" single
make_scenario config "config 7" single
make_scenario new "enter G" single
make_scenario linked-enter "enter G" linked
make_scenario linked-clear "clear" linked

cases="$work/cases"
for name in six config new linked-enter linked-clear; do
  while read -r count call; do
    case $memory in *" $call "*) continue ;; esac
    for when in $(seq 1 "$count"); do
      echo "$name eio $call $when"
      case $writing in *" $call "*) echo "$name enospc $call $when" ;; esac
      echo "$name kill $call $when"
    done
  done <"$work/$name/calls"
done | awk -v scale="$scale" 'NR % scale == 0' >"$cases"

results="$work/results"
export loudly
loudly="$(cd "$(dirname "$0")/../common" && pwd)/fail_loudly.sh"
xargs -P "$jobs" -L 1 bash -c '. "$loudly"; sweep_case "$@"' _ <"$cases" >"$results" ||
  fail "a case failed (above)"
[ "$(grep -c '^ok' "$results")" -eq "$(wc -l <"$cases")" ] || fail "cases went missing"

calls=$(cat "$work"/*/calls | awk '{n += $1} END {print n}')
for fault in eio enospc kill; do
  awk -v f="$fault" '$2 == f {n[$3]++} END {
    printf "%s: %d stored, %d refused, %d said nothing\n", toupper(f), n["stored"], n["refused"], n["silent"]}' \
    "$results"
done
echo "$(grep -c ' torn$' "$results") kills left the file torn, each rolled back by the next read"
slowest=$(awk '$2 == "kill" {if ($4 > m) m = $4} END {print m + 0}' "$results")
echo "$(wc -l <"$cases") cases over $calls calls of five changes; after a kill the next change took at most $slowest ms"
