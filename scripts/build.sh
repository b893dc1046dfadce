#!/usr/bin/env bash
# Configures and builds the game, its tools, tests and benchmarks into build/ (or $BUILD_DIR);
# JOBS limits the parallel jobs (default: all cores).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "$@" >/dev/null
cmake --build "$build" --parallel "${JOBS:-$(nproc)}"
