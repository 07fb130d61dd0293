#!/usr/bin/env bash
# Installs the Debian packages that building and testing need, and only those that are missing.
set -euo pipefail

packages=(
  cmake make g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-base-private-dev libgl-dev
  libgtest-dev libgmock-dev
  xvfb xauth xdotool x11-utils openbox fonts-dejavu-core fonts-dejavu-extra
  desktop-file-utils
  dbus-daemon dbus-bin dbus-x11 at-spi2-core python3-pyatspi
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  dpkg-dev lintian appstream
  qt6-wayland weston
  # Tests only: the screen reader and the speech server whose output the Orca test reads.
  orca speech-dispatcher
  # Tests only: faults injected into the store's disk, files of other users and attributes.
  strace acl attr util-linux procps
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$p")
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
