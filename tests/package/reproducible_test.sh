#!/usr/bin/env bash
# Unpacks the source package that Package.Builds made and builds it again as a rebuilder would:
# in another folder, deeper, at umask 002 instead of 022, in another time zone and locale, and
# minutes later. Every binary package must come out byte for byte as the first build made it
# from the copy of the tree. Arguments: the first build's folder, a folder for this one (emptied
# first).
. "$(dirname "$0")/../common/fail_loudly.sh"
first=$(realpath "$1")
again=$(realpath -m "$2")

dsc=$(ls "$first"/*.dsc)
rm -rf "$again"
place="$again/somewhere/else/deeper"
mkdir -p "$place"
umask 002
(cd "$place" && dpkg-source -x "$dsc" morvane >/dev/null)
jobs=$(($(nproc) > 1 ? $(nproc) - 1 : 1))
if ! (cd "$place/morvane" && env -u SOURCE_DATE_EPOCH TZ=Etc/GMT-14 LC_ALL=C LANG=C LANGUAGE=de:fr \
  DEB_BUILD_OPTIONS="nocheck parallel=$jobs" dpkg-buildpackage -us -uc) >"$again/build.log" 2>&1; then
  tail -n 40 "$again/build.log"
  echo "FAIL: dpkg-buildpackage failed on the unpacked source package; the log is $again/build.log"
  exit 1
fi

# Where two packages differ: the ar members, the file lists with their modes and times, the files.
tell_difference() {
  local a=$1 b=$2
  diff <(ar tv "$a") <(ar tv "$b") || true
  diff <(dpkg-deb -c "$a") <(dpkg-deb -c "$b") || true
  mkdir -p "$again/diff/a" "$again/diff/b"
  dpkg-deb -R "$a" "$again/diff/a"
  dpkg-deb -R "$b" "$again/diff/b"
  diff -r "$again/diff/a" "$again/diff/b" | head -n 20 || true
  rm -rf "$again/diff"
}

failures=0
count=0
for deb in "$first"/*.deb; do
  name=$(basename "$deb")
  other="$place/$name"
  count=$((count + 1))
  if [ ! -f "$other" ]; then
    echo "FAIL: the second build made no $name"
    failures=$((failures + 1))
  elif cmp -s "$deb" "$other"; then
    echo "$name: the same bytes"
  else
    echo "FAIL: $name differs between the two builds:"
    tell_difference "$deb" "$other"
    failures=$((failures + 1))
  fi
done
[ "$count" -ge 2 ] || { echo "FAIL: only $count packages in $first"; exit 1; }
[ "$failures" -eq 0 ]
rm -rf "$place/morvane"
