#!/usr/bin/env bash
# Installs the Debian packages that are missing: those that building and running the game need,
# and with --test those that only the tests use as well. Does nothing when all are there.
set -euo pipefail

# Building, running and packaging (the tests are built with the game).
build_packages=(
  build-essential make cmake g++ pkgconf git
  qt6-base-dev qt6-base-dev-tools qt6-base-private-dev libgl-dev libfontconfig-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libgtest-dev libgmock-dev
  fonts-dejavu-core fonts-dejavu-extra
  dpkg-dev file debhelper
  # What the package build checks besides the tests' own libraries.
  python3 appstream desktop-file-utils
)

# Only the tests: X and Wayland servers, a window manager, the accessibility bus, the checkers of
# the installed files and the package, a fresh Debian for the package to run on.
test_packages=(
  xvfb xauth xdotool x11-utils x11-apps openbox
  dbus-daemon dbus-bin dbus-x11 at-spi2-core python3-pyatspi
  qt6-wayland weston
  lintian
  mmdebstrap
  # The screen reader and the speech server whose output the Orca test reads.
  orca speech-dispatcher
  # Tests only: faults injected into the store's disk, files of other users and attributes.
  strace acl attr util-linux procps time
  # Every test passes in a French and a German session with their messages, and under a clock
  # moved by faketime; autopkgtest runs the package's own tests on the built package.
  locales libc-l10n faketime autopkgtest
)

# The sessions' languages that the tests run in, generated once locales is there.
test_locales=(fr_FR.UTF-8 de_DE.UTF-8)

case "${1:-}" in
  "") wanted=("${build_packages[@]}") ;;
  --test) wanted=("${build_packages[@]}" "${test_packages[@]}") ;;
  *)
    echo "usage: $0 [--test]" >&2
    exit 2
    ;;
esac

# The packages of the list given that are not installed.
missing_of() {
  local p status
  for p in "$@"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [ "$status" = "install ok installed" ] || echo "$p"
  done
}

# The test locales that are not generated yet (locale -a writes "fr_FR.utf8").
missing_locales() {
  local wanted_locale have
  have=$(locale -a 2>/dev/null | tr 'A-Z' 'a-z' | tr -d -- '-')
  for wanted_locale in "${test_locales[@]}"; do
    grep -qxF "$(tr 'A-Z' 'a-z' <<<"$wanted_locale" | tr -d -- '-')" <<<"$have" ||
      echo "$wanted_locale"
  done
}

mapfile -t missing < <(missing_of "${wanted[@]}")
locales_to_make=()
[ "${1:-}" != --test ] || mapfile -t locales_to_make < <(missing_locales)
[ ${#missing[@]} -eq 0 ] && [ ${#locales_to_make[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ] && ! command -v sudo >/dev/null; then
  # Everything that make and make test will ask for, so that root does it once; a fresh system
  # has no package lists yet.
  mapfile -t all_missing < <(missing_of "${build_packages[@]}" "${test_packages[@]}")
  mapfile -t all_locales < <(missing_locales)
  {
    echo "$0: installing packages needs root or sudo. As root:"
    [ ${#all_missing[@]} -eq 0 ] ||
      echo "  apt-get update && apt-get install --no-install-recommends ${all_missing[*]}"
    [ ${#all_locales[@]} -eq 0 ] ||
      echo "  and make the locales ${all_locales[*]} (in /etc/locale.gen, then locale-gen)"
  } >&2
  exit 1
fi

as_root=()
# sudo passes on no environment of its own accord.
[ "$(id -u)" -eq 0 ] || as_root=(sudo env DEBIAN_FRONTEND=noninteractive)
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing missing packages: ${missing[*]}"
  # A fresh machine has no package lists yet.
  "${as_root[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}"
fi
if [ "${1:-}" = --test ]; then
  mapfile -t locales_to_make < <(missing_locales)
  if [ ${#locales_to_make[@]} -gt 0 ]; then
    echo "Generating locales: ${locales_to_make[*]}"
    for wanted_locale in "${locales_to_make[@]}"; do
      # locale.gen lists every locale commented out; the one wanted is switched on.
      "${as_root[@]}" sed -i "s/^# *\($wanted_locale UTF-8\)\$/\1/" /etc/locale.gen
      grep -qx "$wanted_locale UTF-8" /etc/locale.gen ||
        echo "$wanted_locale UTF-8" | "${as_root[@]}" tee -a /etc/locale.gen >/dev/null
    done
    "${as_root[@]}" locale-gen >/dev/null
  fi
fi
