#!/usr/bin/env bash
# The settings store under real faults, through store_copy (a copy of the game on the store): a
# write cut short (file-size limit, a full tmpfs, ENOSPC/EIO injected with strace), a read that
# fails, links shared by two config homes, odd things at the lock's place, a killed writer's
# litter, a file system without flock, and what the user set on the file. Each change is either
# stored whole or refused with the file untouched byte for byte. The cases that need root (a
# tmpfs, other users) are skipped without it.
set -euo pipefail

copy=$1
work=$(mktemp -d)
mounted=
cleanup() {
  [ -z "$mounted" ] || umount "$mounted" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
chmod 755 "$work"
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

if [ -n "$root" ]; then
  use full
  mounted="$work/full/Telvik"
  mkdir -p "$work/tmpfs-keep"
  cp -p "$conf" "$work/tmpfs-keep/"
  mount -t tmpfs -o size=256k tmpfs "$mounted" || mounted=
fi
if [ -n "$mounted" ]; then
  cp -p "$work/tmpfs-keep/Morvane.conf" "$conf"
  dd if=/dev/zero of="$mounted/filler" bs=4k 2>/dev/null || true
  for blocks in 0 1 2 3 4 5 6 7 8; do
    truncate -s 0 "$mounted/filler"
    dd if=/dev/zero of="$mounted/filler" bs=4k 2>/dev/null || true
    [ "$blocks" -eq 0 ] || truncate -s $(($(stat -c %s "$mounted/filler") - blocks * 4096)) "$mounted/filler"
    if check "$blocks blocks free" "$("$copy" enter X)" X; then
      [ "$blocks" -gt 0 ] || fail "a full disk took a write"
      echo "a disk with $blocks blocks free: stored whole"
      break
    fi
    echo "a disk with $blocks blocks free: refused, the file untouched"
  done
  rm -f "$mounted/filler"
  umount "$mounted"
  mounted=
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

# 7. A killed writer's scratch copy goes with the next locked write.
use litter
{
  printf '[General]\nBig='
  head -c 2000000 /dev/zero | tr '\0' x
  printf '\n'
} >>"$conf"
hold() { # hold [strace prefix...]: a copy that holds the lock, killed with -9 once it has it
  rm -f hold-in hold-out
  mkfifo hold-in
  "$@" "$copy" hold <hold-in >hold-out 2>/dev/null &
  holder=$!
  exec 7>hold-in
  # Under strace, the copy is strace's child.
  held=$(pgrep -P "$holder" || echo "$holder")
  for _ in $(seq 1 100); do
    grep -q holding hold-out 2>/dev/null && break
    sleep 0.05
  done
  grep -q holding hold-out || fail "the holder did not take the lock"
}
hold
kill -KILL "$held"
wait "$holder" 2>/dev/null || true
exec 7>&-
left=$(find "$(dirname "$conf")" -name 'Morvane.conf.*-*' | wc -l)
[ "$left" -gt 0 ] || fail "the killed writer left no scratch copy to clear"
[ "$("$copy" enter G)" = stored ] || fail "after a killed writer"
no_scratch litter
[ ! -e "$conf.write-lock" ] || fail "the lock was left"
echo "a writer killed holding the lock: its lock taken over, its $left scratch copies removed"

# 8. No flock (ENOLCK): a killed holder's lock is taken over, a live one's is not.
use nolock
nolock=("${trace[@]}" -e inject=flock:error=ENOLCK)
hold "${nolock[@]}"
start=$(date +%s%N)
said=$("${nolock[@]}" "$copy" enter L)
took=$((($(date +%s%N) - start) / 1000000))
case "$said" in refused:*busy.) ;; *) fail "ENOLCK, live holder: said '$said'" ;; esac
[ "$took" -ge 2900 ] || fail "ENOLCK, live holder: refused after $took ms, without waiting"
kill -KILL "$held"
wait "$holder" 2>/dev/null || true
exec 7>&-
sleep 0.2
[ "$("${nolock[@]}" "$copy" enter L)" = stored ] || fail "ENOLCK, killed holder: not taken over"
# A live process' lock, as old as a hung copy's.
printf '1\n%s\n%s\n' "$(awk '{print $22}' /proc/1/stat)" "$(hostname)" >"$conf.write-lock"
touch -d '-20 seconds' "$conf.write-lock"
[ "$("${nolock[@]}" "$copy" enter M)" = stored ] || fail "ENOLCK, a lock 20 s old: not taken over"
echo "no flock: a live holder waited for and refused after $took ms; a killed or a hung one's lock taken over"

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
said=$("${as_owner[@]}" "$copy" enter G)
[ "$said" = "refused: Cannot write the settings file $conf: it is read-only." ] ||
  fail "a read-only file: said '$said'"
cmp -s "$conf" "$work/readonly.before" || fail "the read-only file was written"
echo "a read-only file: refused and said, untouched"
