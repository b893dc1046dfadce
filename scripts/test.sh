#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test headless (the tests include a
# headless run of the game itself that must write its screenshot).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
"$root/scripts/setup.sh" --test
"$root/scripts/build.sh" -DBUILD_TESTING=ON -DBUILD_BENCHMARKS=ON
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

# A comma-decimal locale, so that the tests of locale-free number reading and writing run for
# real; built into the build folder, the system's locales stay as they are.
if [ ! -d "$build/locale/de_DE.UTF-8" ]; then
  mkdir -p "$build/locale"
  if ! localedef -i de_DE -f UTF-8 "$build/locale/de_DE.UTF-8"; then
    echo "test.sh: could not build the de_DE.UTF-8 locale that the number tests need (package locales)" >&2
    exit 1
  fi
fi
export LOCPATH="$build/locale" GAME_COMMA_LOCALE_REQUIRED=1

ctest --test-dir "$build" --output-on-failure --parallel "${JOBS:-$(nproc)}" --timeout 300
