#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test headless, then runs the game
# itself headless for 120 frames and checks that it wrote its screenshot.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
ctest --test-dir "$build" --output-on-failure --parallel "${JOBS:-$(nproc)}" --timeout 300

smoke="$(mktemp -d)"
trap 'rm -rf "$smoke"' EXIT
if ! "$build/game" --headless --frames 120 --screenshot "$smoke/out.png" --data-dir "$smoke/data" \
    2>"$smoke/stderr"; then
  cat "$smoke/stderr"
  echo "game smoke run: FAILED"
  exit 1
fi
[ -s "$smoke/out.png" ] || { cat "$smoke/stderr"; echo "game smoke run: FAILED (no screenshot)"; exit 1; }
echo "game smoke run: passed (120 headless frames, screenshot written)"
