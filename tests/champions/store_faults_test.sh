#!/usr/bin/env bash
# The settings store under real faults, through store_copy (a copy of the game on the store): a
# write cut short (file-size limit, a full tmpfs, ENOSPC/EIO injected with strace), a read that
# fails, links shared by two config homes, odd things at the lock's place, a killed writer's
# litter, a file system without flock, and what the user set on the file. Each change is either
# stored whole or refused with the file untouched byte for byte. The cases that need root (a
# tmpfs, other users, a read-only mount) are skipped without it.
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
  left=$(find "$(dirname "$conf")" -name 'Morvane.conf.*' ! -name '*.write-lock' | head -n 3)
  [ -z "$left" ] || fail "$1: scratch copies left: $left"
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

for call in write fsync rename; do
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
  full="$work/full/Telvik"
  mkdir -p "$work/tmpfs-keep"
  cp -p "$conf" "$work/tmpfs-keep/"
  if mount -t tmpfs -o size=256k tmpfs "$full"; then mounted+=("$full"); else full=; fi
fi
if [ -n "$full" ]; then
  cp -p "$work/tmpfs-keep/Morvane.conf" "$conf"
  dd if=/dev/zero of="$full/filler" bs=4k 2>/dev/null || true
  for blocks in 0 1 2 3 4 5 6 7 8; do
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
  said=$("${trace[@]}" -P "$conf" -e inject=read:error=EIO:when=$when "$copy" enter R 2>&1 |
    tail -n 1) || true
  check "EIO on read #$when" "$said" R && break
done
for when in 1 2 3 4 5 6; do
  said=$("${trace[@]}" -P "$conf" -e inject=newfstatat,statx,lstat:error=EIO:when=$when \
    "$copy" enter S 2>&1 | tail -n 1) || true
  check "EIO on stat #$when" "$said" S && break
done
echo "EIO on reading the file or its stat: refused, or stored with every champion kept"
# A read that ends early, as when someone else cuts the file meanwhile, is no shorter file.
use short-read
for when in 1 2; do
  said=$("${trace[@]}" -P "$conf" -e inject=read:retval=0:when=$when "$copy" enter T 2>&1 |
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

# The same through hard links: the one file has a name in each home, and each name a lock file
# of its own beside it; the file's own flock keeps the changes apart.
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

mkdir -p dangling/Telvik middle
ln -s ../../middle/link dangling/Telvik/Morvane.conf
ln -s ../end/real.conf middle/link
[ "$(XDG_CONFIG_HOME="$work/dangling" "$copy" enter First)" = stored ] || fail "dangling chain"
[ -L dangling/Telvik/Morvane.conf ] && [ -L middle/link ] && [ -f end/real.conf ] ||
  fail "the dangling chain did not end in a new file: $(ls -l middle end)"
echo "a dangling chain of links: the file made at its end, the links kept"

# 5. Odd things at the lock's place: refused within the wait, with the reason, never read.
use lock
lock="$conf.write-lock"
mkfifo "$work/fifo"
for odd in fifo link-to-fifo link-to-zero folder; do
  case $odd in
    fifo) mkfifo "$lock" ;;
    link-to-fifo) ln -s "$work/fifo" "$lock" ;;
    link-to-zero) ln -s /dev/zero "$lock" ;;
    folder) mkdir "$lock" ;;
  esac
  start=$(date +%s%N)
  said=$(timeout 10 "$copy" enter X) || fail "$odd at the lock's place: no answer"
  took=$((($(date +%s%N) - start) / 1000000))
  [ "$said" = "refused: Cannot write the settings file $conf: its lock $lock is not a regular file." ] ||
    fail "$odd at the lock's place: said '$said'"
  [ "$took" -lt 4000 ] || fail "$odd at the lock's place: took $took ms"
  untouched lock
  rm -rf "$lock"
  echo "$odd at the lock's place: refused after $took ms, with the reason"
done

# 7. A killed writer's lock is taken over at once, and its scratch copies go with the next
# change; the user's own files beside the store stay, whatever their names.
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
# What a writer killed in the middle of a change leaves, named after it.
printf 'half' >"$folder/Morvane.conf.$held-1.morvane-scratch"
ln "$conf" "$folder/Morvane.conf.$held-2.morvane-scratch.old"
mine=(Morvane.conf.20241231-1-backup Morvane.conf.1-2-abcdef Morvane.conf.old
  "Morvane.conf.$held-3.morvane-scratch.mine" "Morvane.conf.$held-1-XXXXXX")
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
[ ! -e "$conf.write-lock" ] || fail "the lock was left"
echo "a writer killed holding the lock: taken over after $took ms, its scratch copies removed, the user's files kept"

# A lock left by a copy that is gone and cannot be removed is a refusal with its reason, at once.
use stuck
folder=$(dirname "$conf")
printf '999999999\n1\n%s\n' "$(hostname)" >"$conf.write-lock"
chmod 555 "$folder"
stuck_said=
if [ -z "$root" ]; then
  stuck_said=$(timeout 10 "$copy" enter X) || fail "an unremovable lock: no answer"
elif chattr +i "$conf.write-lock" 2>/dev/null; then
  echo "$conf.write-lock" >"$work/immutable"
  stuck_said=$(timeout 10 "$copy" enter X) || fail "an immutable lock: no answer"
  chattr -i "$conf.write-lock"
  rm "$work/immutable"
elif mount --bind "$folder" "$folder" && mounted+=("$folder") &&
  mount -o remount,bind,ro "$folder"; then
  stuck_said=$(timeout 10 "$copy" enter X) || fail "a lock on a read-only mount: no answer"
fi
[ -z "$(mount | grep -F " $folder ")" ] || { umount "$folder" && unset 'mounted[-1]'; }
chmod 755 "$folder"
if [ -n "$stuck_said" ]; then
  [ "$stuck_said" = "refused: Cannot write the settings file $conf: the lock $conf.write-lock left by a copy of the game that is gone cannot be removed." ] ||
    fail "an unremovable lock: said '$stuck_said'"
  untouched stuck
  echo "a stale lock that cannot be removed: refused at once, with the reason"
else
  echo "SKIP: no lock could be made unremovable here"
fi
rm -f "$conf.write-lock"

# 8. No flock (ENOLCK): a killed holder's lock is taken over; a live one's never, stopped or not.
use nolock
nolock=("${trace[@]}" -e inject=flock:error=ENOLCK)
hold "${nolock[@]}"
start=$(date +%s%N)
said=$("${nolock[@]}" "$copy" enter L)
took=$((($(date +%s%N) - start) / 1000000))
case "$said" in refused:*busy.) ;; *) fail "ENOLCK, live holder: said '$said'" ;; esac
[ "$took" -ge 2900 ] || fail "ENOLCK, live holder: refused after $took ms, without waiting"
# Stopped, and its lock older than a hung copy's.
kill -STOP "$held"
touch -d '-20 seconds' "$conf.write-lock"
said=$("${nolock[@]}" "$copy" enter L)
case "$said" in refused:*busy.) ;; *) fail "ENOLCK, stopped holder: said '$said'" ;; esac
kill -CONT "$held"
untouched nolock
let_go KILL
sleep 0.2
[ "$("${nolock[@]}" "$copy" enter L)" = stored ] || fail "ENOLCK, killed holder: not taken over"
# A lock of no process here, as old as a hung copy's.
printf '1\n1\nelsewhere.invalid\n' >"$conf.write-lock"
touch -d '-20 seconds' "$conf.write-lock"
[ "$("${nolock[@]}" "$copy" enter M)" = stored ] || fail "ENOLCK, an old lock from elsewhere: not taken over"
echo "no flock: a live holder waited for and refused after $took ms, also stopped with an old lock; a killed one's or an old foreign one's taken over"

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

# One change of a big file takes memory of a few times its size.
if ldd "$copy" | grep -q libasan; then
  echo "SKIP: memory is AddressSanitizer's to judge in its build"
else
  use small
  small_kb=$(/usr/bin/time -f %M "$copy" enter G 2>&1 >/dev/null | tail -n 1)
  use big
  {
    printf '[Notes]\nBig='
    head -c 20000000 /dev/zero | tr '\0' x
    printf '\n'
  } >>"$conf"
  size=$(stat -c %s "$conf")
  big_kb=$(/usr/bin/time -f %M "$copy" enter G 2>&1 >/dev/null | tail -n 1)
  [ $(((big_kb - small_kb) * 1024)) -lt $((4 * size)) ] ||
    fail "a change of a $size-byte file took $((big_kb - small_kb)) kB more than one of a small file"
  [ "$(names)" = "A B C D E F G " ] || fail "the big file's change: $(names)"
  echo "a change of a $((size / 1000000)) MB file: $(((big_kb - small_kb) / 1000)) MB more than of a small one"
fi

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
chmod 600 "$conf"
[ "$("$copy" enter B)" = stored ] || fail "root writing the user's file"
[ "$(stat -c '%u:%g %a' "$conf")" = "4101:4100 600" ] || fail "root's write: $(stat -c '%u:%g %a' "$conf")"
[ "$("${as_owner[@]}" "$copy" show | tr '\n' ' ')" = "A B " ] || fail "the owner cannot read it after root"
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
