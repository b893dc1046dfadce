#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it in a window. Extra arguments go to
# the game (try --help).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
exec "${BUILD_DIR:-$root/build}/game" "$@"
