#!/usr/bin/env bash
# The settings store under real faults, through store_copy (a copy of the game on the store): a
# write cut short (file-size limit, a full tmpfs, ENOSPC/EIO injected with strace), a read that
# fails, links and hard links shared by two config homes, changes killed through one name and
# continued through the other, odd things beside the file, a file system without flock, huge
# files, read-only mounts, and what the user set on the file. Each change is either stored whole
# or refused with the file untouched byte for byte. The cases that need root (a tmpfs, other
# users, a read-only mount) are skipped without it.
. "$(dirname "$0")/../common/fail_loudly.sh"

work=$(mktemp -d)
mounted=()
cleanup() {
  for point in "${mounted[@]}"; do umount "$point" 2>/dev/null || true; done
  [ ! -e "$work/immutable" ] || chattr -i "$(cat "$work/immutable")" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
chmod 755 "$work"
# A copy of its own, which the other users below may run wherever the build is (under /root, say).
cp "$1" "$work/store_copy"
copy="$work/store_copy"
cd "$work"

fail() {
  echo "FAIL: $*"
  exit 1
}

root=
[ "$(id -u)" -eq 0 ] && root=1

# A copy under strace. LeakSanitizer cannot run under a tracer: the sanitizer build's leak check
# is left to the other tests.
trace=(env "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" strace -f -o /dev/null)

conf=
# use CASE: a store of its own for the case, with six champions A to F.
use() {
  export XDG_CONFIG_HOME="$work/$1"
  conf="$XDG_CONFIG_HOME/Telvik/Morvane.conf"
  for name in A B C D E F; do
    [ "$("$copy" enter "$name")" = stored ] || fail "$1: could not enter $name"
  done
  cp -p "$conf" "$work/$1.before"
}
names() {
  "$copy" show | tr '\n' ' '
}
untouched() {
  cmp -s "$conf" "$work/$1.before" || fail "$1: the file changed: $(cat "$conf")"
}
# check CASE SAID NAME: the change went in whole, champion NAME behind the six, and was not said
# to be refused; or the file is as it was, byte for byte, and it was not said to be stored. True
# when it went in. (What was said may be lost: an injected fault can hit the copy's output.)
check() {
  local case=$1 said=$2 name=$3 before="$work/${XDG_CONFIG_HOME##*/}.before"
  if cmp -s "$conf" "$before"; then
    [ "$said" != stored ] || fail "$case: said stored, but the file is as it was"
    return 1
  fi
  case "$said" in refused:*) fail "$case: refused, but the file changed: $(cat "$conf")" ;; esac
  [ "$(names)" = "A B C D E F $name " ] || fail "$case: the file changed to $(names)"
  cp -p "$conf" "$before"
}
no_scratch() {
  local left
  left=$(find "$(dirname "$conf")" -mindepth 1 ! -name Morvane.conf | head -n 3)
  [ -z "$left" ] || fail "$1: left beside the file: $left"
}

# 1. A write cut short never takes the file's place.
use limit
size=$(stat -c %s "$conf")
for extra in 1 3 6; do
  said=$(prlimit --fsize=$((size + extra)) "$copy" enter X)
  case "$said" in refused:*) ;; *) fail "file-size limit +$extra: said '$said'" ;; esac
  untouched limit
done
no_scratch limit
echo "file-size limit a few bytes above the file: refused, the file untouched"

for call in pwrite64 fsync ftruncate; do
  for error in ENOSPC EIO; do
    use "$call-$error"
    cp -p "$conf" "$work/$call-$error.six"
    stored=0
    refused=0
    for when in 1 2 3 4 5 6 7 8; do
      said=$("${trace[@]}" -e inject=$call:error=$error:when=$when "$copy" enter G 2>&1 |
        tail -n 1) || true
      if check "$call $error #$when" "$said" G; then
        stored=$((stored + 1))
        # Back to the six, for the next fault.
        cp -p "$work/$call-$error.six" "$conf"
        cp -p "$conf" "$work/$call-$error.before"
      else
        refused=$((refused + 1))
      fi
    done
    [ "$refused" -gt 0 ] || fail "$call $error: no injection refused a write"
    no_scratch "$call-$error"
    echo "$error on the nth $call, n = 1 to 8: $refused refused with the file untouched, $stored stored whole"
  done
done

full=
if [ -n "$root" ]; then
  use full
  # Notes of the user's after the table, which a change's record of the old bytes must hold: more
  # blocks than the file's last one has room for.
  { printf '[Notes]\nBig='; head -c 8000 /dev/zero | tr '\0' x; printf '\n'; } >>"$conf"
  cp -p "$conf" "$work/full.before"
  full="$work/full/Telvik"
  mkdir -p "$work/tmpfs-keep"
  cp -p "$conf" "$work/tmpfs-keep/"
  if mount -t tmpfs -o size=256k tmpfs "$full"; then mounted+=("$full"); else full=; fi
fi
if [ -n "$full" ]; then
  cp -p "$work/tmpfs-keep/Morvane.conf" "$conf"
  dd if=/dev/zero of="$full/filler" bs=4k 2>/dev/null || true
  for blocks in $(seq 0 12); do
    truncate -s 0 "$full/filler"
    dd if=/dev/zero of="$full/filler" bs=4k 2>/dev/null || true
    [ "$blocks" -eq 0 ] || truncate -s $(($(stat -c %s "$full/filler") - blocks * 4096)) "$full/filler"
    if check "$blocks blocks free" "$("$copy" enter X)" X; then
      [ "$blocks" -gt 0 ] || fail "a full disk took a write"
      echo "a disk with $blocks blocks free: stored whole"
      break
    fi
    echo "a disk with $blocks blocks free: refused, the file untouched"
  done
  rm -f "$full/filler"
  umount "$full"
  unset 'mounted[-1]'
else
  echo "SKIP: a full tmpfs needs root, and the right to mount"
fi

# 2. A read that fails is no empty file.
use eio-read
for when in 1 2 3 4 5; do
  said=$("${trace[@]}" -P "$conf" -e inject=pread64:error=EIO:when=$when "$copy" enter R 2>&1 |
    tail -n 1) || true
  check "EIO on read #$when" "$said" R && break
done
use eio-stat
for when in 1 2 3 4 5 6; do
  said=$("${trace[@]}" -P "$conf" -e inject=newfstatat,statx,lstat:error=EIO:when=$when \
    "$copy" enter S 2>&1 | tail -n 1) || true
  check "EIO on stat #$when" "$said" S && break
done
echo "EIO on reading the file or its stat: refused, or stored with every champion kept"
# A read that ends early, as when someone else cuts the file meanwhile, is no shorter file.
use short-read
for when in 1 2; do
  said=$("${trace[@]}" -P "$conf" -e inject=pread64:retval=0:when=$when "$copy" enter T 2>&1 |
    tail -n 1) || true
  check "a read ending early #$when" "$said" T && break
done
echo "a read of the file that ends before its size: refused, or stored with every champion kept"

# 3. Two config homes linking one shared file, written at once, share one lock.
mkdir -p shared one/Telvik two/Telvik
ln -s "$work/shared/table.conf" one/Telvik/Morvane.conf
ln -s ../../one/Telvik/Morvane.conf two/Telvik/Morvane.conf
for round in 1 2 3 4 5; do
  rm -f go
  pids=()
  for home in one two; do
    for k in 1 2 3; do
      XDG_CONFIG_HOME="$work/$home" "$copy" burst "$home$k" 1 go >"out-$home$k" &
      pids+=($!)
    done
  done
  sleep 0.2
  touch go
  wait "${pids[@]}"
  kept=$(XDG_CONFIG_HOME="$work/two" "$copy" show | wc -l)
  said=$(cat out-* | grep -c "done 1")
  [ "$said" -eq 6 ] && [ "$kept" -eq 6 ] || fail "round $round: $said said stored, $kept kept"
  [ "$(XDG_CONFIG_HOME="$work/one" "$copy" clear)" = stored ] || fail "could not clear"
done
[ -L one/Telvik/Morvane.conf ] && [ -L two/Telvik/Morvane.conf ] || fail "a link was replaced"
echo "two links to one file, six copies at once, five rounds: every champion kept"

# The same through hard links: the one file has a name in each home; its flock, which every name
# shares, keeps the changes apart.
mkdir -p hard-one/Telvik hard-two/Telvik
XDG_CONFIG_HOME="$work/hard-one" "$copy" enter First >/dev/null
ln hard-one/Telvik/Morvane.conf hard-two/Telvik/Morvane.conf
for round in 1 2 3 4 5; do
  rm -f go out-*
  pids=()
  for home in hard-one hard-two; do
    for k in 1 2 3 4; do
      XDG_CONFIG_HOME="$work/$home" "$copy" burst "$home$k" 2 go >"out-$home$k" &
      pids+=($!)
    done
  done
  sleep 0.2
  touch go
  wait "${pids[@]}"
  said=$(cat out-* | awk '{n += $2} END {print n}')
  kept=$(XDG_CONFIG_HOME="$work/hard-two" "$copy" show | grep -c -- '-[01]$')
  [ "$said" -eq "$kept" ] || fail "hard links, round $round: $said said stored, $kept kept"
  [ "$said" -gt 0 ] || fail "hard links, round $round: nothing stored"
  [ "$(XDG_CONFIG_HOME="$work/hard-one" "$copy" clear)" = stored ] || fail "could not clear"
done
[ "$(stat -c %h hard-one/Telvik/Morvane.conf)" -eq 2 ] || fail "a hard link was replaced"
echo "one file with a hard link in each of two homes, eight copies at once, five rounds: every champion said stored kept"

# Reads through one name while changes go in through the other never see a half-written file.
rm -f stop
writers=()
for k in 1 2; do
  (
    while [ ! -e stop ]; do
      XDG_CONFIG_HOME="$work/hard-one" "$copy" burst "hard-one$k" 4 . >/dev/null
      XDG_CONFIG_HOME="$work/hard-one" "$copy" clear >/dev/null
    done
  ) &
  writers+=($!)
done
readers=()
for k in 1 2 3; do
  (
    for n in $(seq 1 100); do
      out=$(XDG_CONFIG_HOME="$work/hard-two" "$copy" show) || { echo "failed: $out"; exit 1; }
      [ -z "$out" ] || ! grep -qv -- '^hard-one[0-9]-[0-9]$' <<<"$out" || {
        echo "garbage: $out"
        exit 1
      }
    done
  ) >"reads-$k" &
  readers+=($!)
done
status=0
wait "${readers[@]}" || status=1
touch stop
wait "${writers[@]}"
[ "$status" -eq 0 ] || fail "a read through the other name: $(cat reads-*)"
[ "$(XDG_CONFIG_HOME="$work/hard-one" "$copy" clear)" = stored ] || fail "could not clear"
rm -f stop
echo "300 reads through one hard link while two copies change it through the other: none failed"

# A change through the second name killed in the middle of its write, then changes through the
# first: what the first stored is never rolled back, and either name reads the torn file whole.
rounds=0
for kill_at in pwrite64:2 fsync:2 ftruncate:1 fsync:1; do
  [ "$(XDG_CONFIG_HOME="$work/hard-one" "$copy" enter "Base")" = stored ] || fail "base entry"
  (
    XDG_CONFIG_HOME="$work/hard-two" "${trace[@]}" -P "$work/hard-two/Telvik/Morvane.conf" \
      -e inject="${kill_at%:*}:signal=KILL:when=${kill_at#*:}" "$copy" enter Killed >/dev/null
    exit $?
  ) 2>/dev/null || true
  first=$(XDG_CONFIG_HOME="$work/hard-one" "$copy" show | tr '\n' ' ')
  case "$first" in "Base " | "Base Killed ") ;; *) fail "killed at $kill_at: name 1 reads '$first'" ;; esac
  [ "$(XDG_CONFIG_HOME="$work/hard-one" "$copy" enter "One")" = stored ] || fail "entry through name 1"
  second=$(XDG_CONFIG_HOME="$work/hard-two" "$copy" show | tr '\n' ' ')
  [ "$second" = "${first}One " ] || fail "killed at $kill_at: name 2 reads '$second' after '${first}One'"
  [ "$(XDG_CONFIG_HOME="$work/hard-two" "$copy" clear)" = stored ] || fail "could not clear"
  rounds=$((rounds + 1))
done
echo "a change through one hard link killed at $rounds points of its write, then changes through the other: nothing stored lost"

# Four copies at once, two through each name, killed at random moments: every value said stored
# is there afterwards, whichever name reads it.
said=0
torn=0
for round in $(seq 1 20); do
  pids=()
  for k in 1 2 3 4; do
    home=hard-$([ $((k % 2)) -eq 0 ] && echo one || echo two)
    (
      XDG_CONFIG_HOME="$work/$home" timeout -s KILL "0.$((RANDOM % 9 + 1))" "$copy" \
        put "r$round-c$k" 40 >"put-$k" || true
    ) 2>/dev/null &
    pids+=($!)
  done
  wait "${pids[@]}" || true
  ! grep -q morvane-rollback hard-one/Telvik/Morvane.conf || torn=$((torn + 1))
  home=hard-$([ $((round % 2)) -eq 0 ] && echo one || echo two)
  XDG_CONFIG_HOME="$work/$home" "$copy" show >/dev/null
  ! grep -q morvane-rollback hard-one/Telvik/Morvane.conf || fail "round $round: the read left the record"
  while read -r _ key; do
    grep -qx "$key=${key##*-}" hard-one/Telvik/Morvane.conf || fail "round $round: $key said stored, then lost"
    said=$((said + 1))
  done < <(cat put-*)
done
[ "$said" -gt 0 ] || fail "random kills: nothing was stored"
echo "four copies on two hard links killed at random, 20 rounds ($torn left the file torn): all $said values said stored kept"

mkdir -p dangling/Telvik middle
ln -s ../../middle/link dangling/Telvik/Morvane.conf
ln -s ../end/real.conf middle/link
[ "$(XDG_CONFIG_HOME="$work/dangling" "$copy" enter First)" = stored ] || fail "dangling chain"
[ -L dangling/Telvik/Morvane.conf ] && [ -L middle/link ] && [ -f end/real.conf ] ||
  fail "the dangling chain did not end in a new file: $(ls -l middle end)"
echo "a dangling chain of links: the file made at its end, the links kept"

# 5. What older versions kept beside the file (a lock, a journal), planted odd or foreign: never
# opened, followed or removed, and no reason to refuse a start or a change.
use beside
mkfifo "$work/fifo"
for at in write-lock morvane-journal; do
  for odd in fifo link-to-fifo link-to-zero folder unreadable; do
    planted="$conf.$at"
    case $odd in
      fifo) mkfifo "$planted" ;;
      link-to-fifo) ln -s "$work/fifo" "$planted" ;;
      link-to-zero) ln -s /dev/zero "$planted" ;;
      folder) mkdir "$planted" ;;
      unreadable) printf 'x' >"$planted" && chmod 000 "$planted" ;;
    esac
    start=$(date +%s%N)
    said=$(timeout 10 "$copy" enter "X") || fail "$odd as .$at: no answer"
    took=$((($(date +%s%N) - start) / 1000000))
    [ "$said" = stored ] || [ "$said" = "no room" ] || fail "$odd as .$at: said '$said'"
    [ "$took" -lt 1000 ] || fail "$odd as .$at: took $took ms"
    [ -e "$planted" ] || [ -L "$planted" ] || fail "$odd as .$at: removed"
    rm -rf "$planted"
  done
done
echo "FIFOs, links to a FIFO and /dev/zero, folders and unreadable files as a lock or journal beside the file: never opened, changes stored at once"

# 7. A writer killed while it holds the store lets go with its death: the next change goes in at
# once. Nothing beside the file is ever made or removed, whatever its name.
use litter
hold() { # hold [strace prefix...]: a copy that holds the lock; $held is its pid
  rm -f hold-in hold-out
  mkfifo hold-in
  "$@" "$copy" hold <hold-in >hold-out 2>/dev/null &
  holder=$!
  exec 7>hold-in
  for _ in $(seq 1 100); do
    grep -q holding hold-out 2>/dev/null && break
    sleep 0.05
  done
  held=$(awk '/^holding/ {print $2}' hold-out)
  [ -n "$held" ] || fail "the holder did not take the lock"
}
let_go() { # ends the holder, killed when a signal is given
  [ -z "${1:-}" ] || kill "-$1" "$held"
  exec 7>&-
  wait "$holder" 2>/dev/null || true
}
hold
let_go KILL
folder=$(dirname "$conf")
mine=(Morvane.conf.20241231-1-backup Morvane.conf.1-2-abcdef Morvane.conf.old
  "Morvane.conf.$held-1.morvane-scratch" "Morvane.conf.$held-1-XXXXXX" Morvane.conf.write-lock)
for name in "${mine[@]}"; do echo mine >"$folder/$name"; done
start=$(date +%s%N)
[ "$("$copy" enter G)" = stored ] || fail "after a killed writer"
took=$((($(date +%s%N) - start) / 1000000))
[ "$took" -lt 1000 ] || fail "after a killed writer: took $took ms"
for name in "${mine[@]}"; do
  [ "$(cat "$folder/$name")" = mine ] || fail "the user's $name was removed"
  rm "$folder/$name"
done
no_scratch litter
echo "a writer killed holding the lock: the next change after $took ms, the user's files kept"

# A stopped holder keeps the lock: a change waits, then is refused as busy; so is a read.
use stopped
hold
kill -STOP "$held"
start=$(date +%s%N)
said=$("$copy" enter L)
took=$((($(date +%s%N) - start) / 1000000))
case "$said" in refused:*busy.) ;; *) fail "a stopped holder: said '$said'" ;; esac
[ "$took" -ge 2900 ] || fail "a stopped holder: refused after $took ms, without waiting"
[ "$("$copy" show | tr '\n' ' ')" = "A B C D E F " ] || fail "a stopped holder: the read"
kill -CONT "$held"
let_go
untouched stopped
echo "a stopped holder: a change waited for and refused as busy after $took ms; reads go on"

# 8. No flock (ENOLCK): no change is safe, so each is refused at once and said; reads go on.
use nolock
nolock=("${trace[@]}" -e inject=flock:error=ENOLCK)
start=$(date +%s%N)
said=$("${nolock[@]}" "$copy" enter L)
took=$((($(date +%s%N) - start) / 1000000))
[ "$said" = "refused: Cannot write the settings file $conf: its file system cannot lock it." ] ||
  fail "ENOLCK: said '$said'"
[ "$took" -lt 2000 ] || fail "ENOLCK: took $took ms"
[ "$("${nolock[@]}" "$copy" show | tr '\n' ' ')" = "A B C D E F " ] || fail "ENOLCK: the read"
untouched nolock
echo "no flock: a change refused after $took ms with the reason, the table read"

# Written in place (a second name), the file is on the disk before the change says so: synced
# after its last write, and no journal left.
use synced
ln "$conf" "$work/synced-link"
env "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
  strace -f -qq -y -P "$conf" -e trace=pwrite64,write,ftruncate,fsync,fdatasync -o synced.trace \
  "$copy" enter S >/dev/null
last_write=$(grep -nE '^[0-9]+ +(pwrite64|write|ftruncate)\(' synced.trace | tail -n 1 | cut -d: -f1) || true
last_sync=$(grep -nE '^[0-9]+ +f(data)?sync\(' synced.trace | tail -n 1 | cut -d: -f1) || true
[ -n "$last_write" ] || fail "in place: no write of the file was seen: $(cat synced.trace)"
[ -n "$last_sync" ] && [ "$last_sync" -gt "$last_write" ] ||
  fail "in place: the file was not synced after its last write: $(cat synced.trace)"
cmp -s "$conf" "$work/synced-link" || fail "in place: the second name was left behind"
no_scratch synced
echo "written in place: synced after its last write"

# Huge files, real or sparse, are refused by their size before a byte is read: at once, in
# little memory, at the start and at a change.
use small
small_kb=$(/usr/bin/time -f %M "$copy" show 2>&1 >/dev/null | tail -n 1)
for size in 20M 64G; do
  use "huge-$size"
  if [ "$size" = 20M ]; then head -c 20000000 /dev/zero | tr '\0' x >>"$conf"; else truncate -s "$size" "$conf"; fi
  for what in show "enter G"; do
    start=$(date +%s%N)
    # shellcheck disable=SC2086
    said=$(/usr/bin/time -f %M -o "$work/kb" "$copy" $what 2>&1 | tail -n 1) || true
    took=$((($(date +%s%N) - start) / 1000000))
    case "$said" in *"Cannot read the settings file $conf: it is larger than 4 MiB.") ;;
      *) fail "a $size file, $what: said '$said'" ;; esac
    [ "$took" -lt 1000 ] || fail "a $size file, $what: took $took ms"
    ldd "$copy" | grep -q libasan || [ $(($(tail -n 1 "$work/kb") - small_kb)) -lt 4096 ] ||
      fail "a $size file, $what: $(tail -n 1 "$work/kb") kB, a small store $small_kb kB"
  done
  [ "$(stat -c %s "$conf")" -ge 20000000 ] || fail "a $size file was cut"
  rm -f "$conf"
done
echo "a 20 MB file and a sparse 64 GiB one: refused by their size at once, at the start and at a change"

# A file system mounted read-only is said as such (root, to mount one).
if [ -n "$root" ]; then
  use readonly-mount
  folder=$(dirname "$conf")
  if mount --bind "$folder" "$folder" && mounted+=("$folder") &&
    mount -o remount,bind,ro "$folder"; then
    said=$("$copy" enter X)
    umount "$folder"
    unset 'mounted[-1]'
    [ "$said" = "refused: Cannot write the settings file $conf: its file system is mounted read-only." ] ||
      fail "a read-only mount: said '$said'"
    untouched readonly-mount
    echo "a read-only mount: refused and said as such"
    # A change killed in the middle, then the file system remounted read-only: the game starts
    # on the old table and refuses changes as read-only.
    (
      "${trace[@]}" -P "$conf" -e inject=ftruncate:signal=KILL:when=1 "$copy" enter Killed >/dev/null
      exit $?
    ) 2>/dev/null || true
    grep -q morvane-rollback "$conf" || fail "the killed change left no record"
    cp -p "$conf" "$work/torn"
    mount --bind "$folder" "$folder" && mounted+=("$folder") && mount -o remount,bind,ro "$folder"
    shown=$("$copy" show | tr '\n' ' ')
    said=$("$copy" enter X)
    umount "$folder"
    unset 'mounted[-1]'
    [ "$shown" = "A B C D E F " ] || fail "a torn file on a read-only mount read as '$shown'"
    [ "$said" = "refused: Cannot write the settings file $conf: its file system is mounted read-only." ] ||
      fail "a torn file on a read-only mount: said '$said'"
    cmp -s "$conf" "$work/torn" || fail "the torn file on a read-only mount changed"
    echo "a change killed in its write, then a read-only mount: read as before, changes refused as read-only"
  else
    echo "SKIP: no read-only mount could be made here"
  fi
fi

# 8. A relative XDG_CONFIG_HOME is ignored.
mkdir -p relhome
(
  cd relhome
  HOME="$work/relhome" XDG_CONFIG_HOME=relative "$copy" enter Rel >/dev/null
)
[ -f relhome/.config/Telvik/Morvane.conf ] && [ ! -e relhome/relative ] ||
  fail "a relative XDG_CONFIG_HOME was used"
echo "a relative XDG_CONFIG_HOME: ignored, the file under HOME/.config"

# 6. What the user set on the file stays. Other users need root to be.
if [ -z "$root" ]; then
  echo "SKIP: owners, groups, ACLs and read-only files of other users need root"
  exit 0
fi
as_owner=(setpriv --reuid=4101 --regid=4100 --clear-groups)
as_other=(setpriv --reuid=4102 --regid=4100 --clear-groups)
mkdir -p shared-home/Telvik
chmod 777 shared-home shared-home/Telvik
export XDG_CONFIG_HOME="$work/shared-home"
conf="$XDG_CONFIG_HOME/Telvik/Morvane.conf"
[ "$("${as_owner[@]}" "$copy" enter A)" = stored ] || fail "the owner's first write"
# A lock and a journal left by root, mode 0600, in the player's folder: no reason to wait.
for at in write-lock morvane-journal; do printf 'x' >"$conf.$at" && chmod 600 "$conf.$at"; done
start=$(date +%s%N)
[ "$("${as_owner[@]}" "$copy" enter A2)" = stored ] || fail "the owner's write beside root's lock"
took=$((($(date +%s%N) - start) / 1000000))
[ "$took" -lt 1000 ] || fail "beside root's lock: took $took ms"
rm -f "$conf.write-lock" "$conf.morvane-journal"
echo "a lock and a journal of root's, 0600, beside the player's file: a change stored after $took ms"
chmod 600 "$conf"
said=$("${as_other[@]}" "$copy" show 2>&1) && fail "another user read a 0600 file"
[ "$said" = "store_copy: cannot open the store: Cannot read the settings file $conf: permission denied." ] ||
  fail "another user's 0600 file: said '$said'"
echo "another user's 0600 file: the start says permission denied"
[ "$("$copy" enter B)" = stored ] || fail "root writing the user's file"
[ "$(stat -c '%u:%g %a' "$conf")" = "4101:4100 600" ] || fail "root's write: $(stat -c '%u:%g %a' "$conf")"
[ "$("${as_owner[@]}" "$copy" show | tr '\n' ' ')" = "A A2 B " ] || fail "the owner cannot read it after root"
echo "root writing a user's 0600 file: still the user's, 0600, readable by the user"

chmod 660 "$conf"
setfacl -m u:4103:r "$conf"
setfattr -n user.morvane-test -v kept "$conf"
inode=$(stat -c %i "$conf")
[ "$("${as_other[@]}" "$copy" enter C)" = stored ] || fail "the group's other user"
[ "$(stat -c '%u:%g %a %i' "$conf")" = "4101:4100 660 $inode" ] ||
  fail "the other user's write: $(stat -c '%u:%g %a %i' "$conf")"
for writer in as_owner root; do
  if [ "$writer" = root ]; then
    [ "$("$copy" enter E)" = stored ] || fail "root's write"
  else
    [ "$("${as_owner[@]}" "$copy" enter D)" = stored ] || fail "the owner's write"
  fi
  getfacl -cn "$conf" 2>/dev/null | grep -qx 'user:4103:r--' || fail "$writer: the ACL was lost"
  [ "$(getfattr --only-values -n user.morvane-test "$conf" 2>/dev/null)" = kept ] ||
    fail "$writer: the extended attribute was lost"
  [ "$(stat -c '%u:%g' "$conf")" = "4101:4100" ] || fail "$writer: owner $(stat -c '%u:%g' "$conf")"
done
echo "a group-shared 0660 file with an ACL and an xattr, written by the owner, another user and root: all kept"

# Written in place, the file is put back when a step fails.
six=$("$copy" show | tr '\n' ' ')
cp -p "$conf" "$work/in-place.before"
refused=0
for fault in "prlimit --fsize=$(($(stat -c %s "$conf") + 3))" \
  "${trace[*]} -e inject=pwrite64:error=ENOSPC:when=1" \
  "${trace[*]} -e inject=pwrite64:error=EIO:when=1" \
  "${trace[*]} -e inject=fsync:error=EIO:when=1" \
  "${trace[*]} -e inject=fsync:error=EIO:when=2" \
  "${trace[*]} -e inject=fsync:error=EIO:when=3" \
  "${trace[*]} -e inject=fsync:error=EIO:when=4"; do
  # shellcheck disable=SC2086
  said=$("${as_other[@]}" $fault "$copy" enter X 2>&1 | tail -n 1)
  if [ "$said" = stored ]; then
    [ "$("$copy" show | tr '\n' ' ')" = "${six}X " ] || fail "in place under $fault: $(names)"
    cp -p "$work/in-place.before" "$conf"
    continue
  fi
  case "$said" in refused:*) ;; *) fail "in place under $fault: said '$said'" ;; esac
  cmp -s "$conf" "$work/in-place.before" || fail "in place under $fault: refused, the file changed"
  refused=$((refused + 1))
done
[ "$(stat -c '%u:%g' "$conf")" = "4101:4100" ] || fail "in place: owner $(stat -c '%u:%g' "$conf")"
echo "written in place under a file-size limit, ENOSPC, EIO or a failed sync: $refused refused with the file as it was, the others stored whole"

ln "$conf" "$work/hard-link"
[ "$("$copy" enter F)" = stored ] || fail "a file with a hard link"
cmp -s "$conf" "$work/hard-link" || fail "the hard link kept the old contents"
echo "a file with a hard link: written in place, both names see the change"

chmod 444 "$conf"
cp -p "$conf" "$work/readonly.before"
for writer in as_owner root; do
  if [ "$writer" = root ]; then said=$("$copy" enter G); else said=$("${as_owner[@]}" "$copy" enter G); fi
  [ "$said" = "refused: Cannot write the settings file $conf: it is read-only." ] ||
    fail "a read-only file, $writer: said '$said'"
  cmp -s "$conf" "$work/readonly.before" || fail "the read-only file was written by $writer"
done
echo "a read-only file: refused and said to its owner and to root, untouched"
