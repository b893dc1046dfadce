#!/usr/bin/env bash
# Builds in Release and runs the benchmarks. Extra arguments go to Google Benchmark,
# e.g. --benchmark_filter=Json.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$root/build-release}" BUILD_TYPE=Release "$root/scripts/build.sh"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
exec "${BUILD_DIR:-$root/build-release}/game_bench" "$@"
