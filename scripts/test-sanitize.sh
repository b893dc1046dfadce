#!/usr/bin/env bash
# Builds everything with the address and undefined-behaviour sanitizers into build-sanitize/
# (or $SANITIZE_BUILD_DIR) and runs every test as scripts/test.sh does, comma-decimal locale
# included. Any sanitizer report fails the test that caused it.
#   JOBS=4 scripts/test-sanitize.sh [ctest arguments, e.g. -R CrashSafety]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${SANITIZE_BUILD_DIR:-$root/build-sanitize}"
BUILD_DIR="$build" "$root/scripts/build.sh" -DSANITIZE=address,undefined -DBUILD_BENCHMARKS=OFF

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
if [ ! -d "$build/locale/de_DE.UTF-8" ]; then
  mkdir -p "$build/locale"
  if ! localedef -i de_DE -f UTF-8 "$build/locale/de_DE.UTF-8"; then
    echo "test-sanitize.sh: could not build the de_DE.UTF-8 locale that the number tests need (package locales)" >&2
    exit 1
  fi
fi
export LOCPATH="$build/locale" GAME_COMMA_LOCALE_REQUIRED=1
# The fast unwinder (the default): with the slow one every allocation unwinds through the
# system libraries and the TLS, account and window tests run past their own waits; with the
# default options the leak suppressions (tests/sanitizer/lsan.supp) still hold for every test.
export ASAN_OPTIONS="detect_stack_use_after_return=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
# The test binaries get the leak suppressions from ctest; the game and the scripts that the
# smoke tests start get them from here.
export LSAN_OPTIONS="suppressions=$root/tests/sanitizer/lsan.supp"

ctest --test-dir "$build" --output-on-failure --parallel "${JOBS:-4}" --timeout 900 "$@"
