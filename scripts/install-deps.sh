#!/usr/bin/env bash
# Installs the Debian packages that are missing: those that building and running the game need,
# and with --test those that only the tests use as well. Does nothing when all are there.
set -euo pipefail

# Building, running and packaging (the tests are built with the game).
build_packages=(
  make cmake g++ pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-base-private-dev libgl-dev libfontconfig-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libgtest-dev libgmock-dev
  fonts-dejavu-core fonts-dejavu-extra
  dpkg-dev file
)

# Only the tests: X and Wayland servers, a window manager, the accessibility bus, the checkers of
# the installed files and the package, a fresh Debian for the package to run on.
test_packages=(
  xvfb xauth xdotool x11-utils x11-apps openbox
  dbus-daemon dbus-bin dbus-x11 at-spi2-core python3-pyatspi
  qt6-wayland weston
  desktop-file-utils appstream lintian
  mmdebstrap
  # The screen reader and the speech server whose output the Orca test reads.
  orca speech-dispatcher
  # Tests only: faults injected into the store's disk, files of other users and attributes.
  strace acl attr util-linux procps
)

packages=("${build_packages[@]}")
case "${1:-}" in
  "") ;;
  --test) packages+=("${test_packages[@]}") ;;
  *)
    echo "usage: $0 [--test]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$p")
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || {
    echo "$0: installing packages needs root or sudo; as root: apt-get install ${missing[*]}" >&2
    exit 1
  }
  # sudo passes on no environment of its own accord.
  as_root=(sudo env DEBIAN_FRONTEND=noninteractive)
fi
# A fresh machine has no package lists yet.
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends \
  "${missing[@]}"
