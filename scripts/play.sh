#!/usr/bin/env bash
# Installs what building and running the game needs (only the missing packages), builds the game
# and starts it in a window. Extra arguments go to the game (try --help).
# The tests and benchmarks are built too once their toolchain is there (./scripts/test.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
if "$root/scripts/setup.sh" --check --test >/dev/null; then
  "$root/scripts/build.sh"
else
  "$root/scripts/build.sh" -DBUILD_TESTING=OFF -DBUILD_BENCHMARKS=OFF
fi
exec "${BUILD_DIR:-$root/build}/game" "$@"
