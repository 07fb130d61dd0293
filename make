#!/usr/bin/env bash
# The front door for a machine that may lack even make: installs what building needs, make among
# it, then hands over to make with the same arguments (`./make`, `./make test`, `./make run`).
set -euo pipefail
cd "$(dirname "$0")"
# With "." on PATH, "make" below could be this script again.
[ -z "${MORVANE_FRONT_DOOR:-}" ] || { echo "./make: no make on PATH but this script" >&2; exit 1; }
export MORVANE_FRONT_DOOR=1
scripts/install-deps.sh
exec make "$@"
