#!/usr/bin/env bash
# Builds the source package as a packager of a Debian release would: in a fresh system of that
# release from mmdebstrap (the buildd variant, made anew for every run), with the build
# dependencies that apt-get build-dep installs from the .dsc, as a user with dpkg-buildpackage, then
# runs that release's lintian on the .changes. Checks that the game's package depends on the very
# Qt ABI that the release's Qt provides, and that lintian says nothing but the notes README
# explains. Arguments: the release, the folder holding the source package (Package.Builds's), a
# folder for the results (emptied first), "check" to run the build's tests or "nocheck".
. "$(dirname "$0")/../common/fail_loudly.sh"

# Run by mmdebstrap once the fresh system stands. Arguments: "in-fresh-system", its root, the
# .dsc, the output folder, the mode.
if [ "${1:-}" = in-fresh-system ]; then
  root=$2 dsc=$3 out=$4 mode=$5
  in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 "$@"; }
  as_builder() { in_root runuser -u builder -- env HOME=/home/builder "$@"; }
  started=$SECONDS
  mkdir -p "$root/build"
  cp "$dsc" "$(dirname "$dsc")"/morvane_*.tar.xz "$root/build/"
  in_root useradd --create-home builder
  in_root chown -R builder: /build
  profile=()
  [ "$mode" = check ] || profile=(-Pnocheck)
  in_root env DEBIAN_FRONTEND=noninteractive apt-get build-dep -y -q "${profile[@]}" \
    "/build/$(basename "$dsc")" >"$out/build-dep.log" 2>&1 || {
    tail -n 20 "$out/build-dep.log"
    echo "FAIL: apt-get build-dep cannot install what the .dsc names"
    exit 1
  }
  echo "build dependencies: $((SECONDS - started)) s" >"$out/times"
  # What the build is measured against: the release's own tools and the ABI its Qt provides.
  in_root dpkg-query -W -f='${Package} ${Version}\n' qt6-base-dev cmake debhelper lintian \
    >"$out/versions"
  in_root dpkg-query -W -f='${Provides}\n' 'libqt6core6*' >"$out/qt-provides"
  options="parallel=$(nproc)"
  [ "$mode" = check ] || options="nocheck $options"
  started=$SECONDS
  as_builder sh -c "cd /build && dpkg-source -x $(basename "$dsc") morvane >/dev/null &&
    cd morvane && DEB_BUILD_OPTIONS='$options' dpkg-buildpackage -us -uc ${profile[*]}" \
    >"$out/build.log" 2>&1 || {
    tail -n 40 "$out/build.log"
    echo "FAIL: dpkg-buildpackage failed; the whole log is $out/build.log"
    exit 1
  }
  echo "dpkg-buildpackage: $((SECONDS - started)) s" >>"$out/times"
  started=$SECONDS
  as_builder sh -c 'lintian --display-info --pedantic /build/morvane_*.changes' >"$out/lintian" 2>&1 || true
  echo "lintian: $((SECONDS - started)) s" >>"$out/times"
  # What lintian's AppStream check rests on, said in full.
  in_root appstreamcli validate --no-net \
    /build/morvane/resources/org.morvane.Morvane.metainfo.xml >"$out/appstream" 2>&1 || true
  cp "$root"/build/*.deb "$root"/build/*.changes "$root"/build/*.buildinfo "$out/"
  exit 0
fi

release=$1
source_package=$2
out=$(realpath -m "$3")
mode=$4

if [ "$(id -u)" -ne 0 ]; then
  echo "SKIP: a fresh Debian system from mmdebstrap needs root"
  exit 77
fi
dsc=$(ls "$source_package"/morvane_*.dsc)
rm -rf "$out"
mkdir -p "$out"

# A mirror or cache may serve a release's index some time after the archive signed it; the
# signature is checked all the same.
started=$SECONDS
status=0
mmdebstrap --quiet --variant=buildd --aptopt='Acquire::Check-Valid-Until "false"' \
  --include=passwd,lintian,appstream \
  --customize-hook="\"$0\" in-fresh-system \"\$1\" \"$dsc\" \"$out\" $mode" \
  "$release" /dev/null >"$out/mmdebstrap.log" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
  # The hook's own words first: what it ran last and why that failed.
  grep -v -E '^(E|I|W): ' "$out/mmdebstrap.log" | tail -n 40 || true
  grep -E '^E:' "$out/mmdebstrap.log" || true
  echo "FAIL: $release: mmdebstrap ended with status $status"
  exit 1
fi
echo "$release, $mode: $((SECONDS - started)) s in all ($(tr '\n' ',' <"$out/times" | sed 's/,$//; s/,/, /g'))"
sed 's/^/  /' "$out/versions"

failures=0
fail() {
  echo "FAIL: $release: $*"
  failures=$((failures + 1))
}

deb=$(ls "$out"/morvane_*.deb)
ls "$out"/morvane-dbgsym_*.deb >/dev/null 2>&1 || fail "no debug symbols package"
# The private headers tie the game to the Qt it was built with: the package depends on the ABI
# that this release's Qt core library provides, at its version.
abi=$(tr ',' '\n' <"$out/qt-provides" | sed 's/^ *//' | grep -E '^qt6-base(-private)?-abi ' || true)
[ -n "$abi" ] || fail "the release's Qt provides no ABI package: $(cat "$out/qt-provides")"
depends=$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed 's/^ *//')
while read -r one; do
  [ -z "$one" ] || grep -qxF "$one" <<<"$depends" || fail "Depends lacks '$one': $depends"
done <<<"$abi"
echo "  Depends: ... $(tr '\n' ' ' <<<"$abi")"

if [ "$mode" = check ]; then
  grep -qE '^100% tests passed, 0 tests failed' "$out/build.log" ||
    fail "the build's tests did not all pass: $(grep -E 'tests passed' "$out/build.log" || echo none ran)"
elif grep -qE 'Linking CXX executable .*_test' "$out/build.log"; then
  fail "with nocheck the tests were built all the same"
fi

# AppStream 1.0 wants a homepage, which the game does not have yet: lintian's failed validation
# may stand for that warning alone.
appstream_note=()
if grep -qE '^W: [^ ]+:~: url-homepage-missing$' "$out/appstream" &&
  [ -z "$(grep -E '^[EW]: ' "$out/appstream" | grep -v ':~: url-homepage-missing$' || true)" ]; then
  appstream_note=(-e '^W: morvane: appstream-metadata-validation-failed ')
fi

# What lintian may say, and README says why: the game's own spelling; on releases older than the
# newest, a Standards-Version newer than they know; on the newest, debhelper's compatibility level
# that the oldest release still needs, and the fields that the oldest still asks for.
standards_version=$(sed -n 's/^Standards-Version: *//p' "$dsc")
report=$(grep -v 'running with root privileges' "$out/lintian" || true)
[ -z "$report" ] || sed 's/^/  /' <<<"$report"
unexpected=$(grep -v -E \
  -e '^I: morvane: spelling-error-in-binary (informations information|programm program) ' \
  -e "^W: morvane source: newer-standards-version $standards_version " \
  -e '^P: morvane source: package-uses-old-debhelper-compat-version 13$' \
  -e '^P: morvane source: redundant-priority-optional-field ' \
  -e '^P: morvane source: redundant-rules-requires-root-no-field ' \
  "${appstream_note[@]}" <<<"$report" || true)
[ -z "$unexpected" ] || fail "lintian: $unexpected"
[ "$failures" -eq 0 ]
