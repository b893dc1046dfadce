#!/usr/bin/env bash
# The package check itself: it passes on the lists as they are, and fails naming the package
# when one the build really uses is taken out of a copy of the lists.
#   tests/scripts/package_check_test.sh CHECK SETUP_SCRIPT BUILD_DIR SOURCE_DIR
set -uo pipefail
check="$1" setup="$2" build="$3" source_dir="$4"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

for package in libsdl2-ttf-dev libbenchmark-dev; do
  sed "/^  $package\$/d" "$setup" >"$work/setup.sh"
  if cmp -s "$setup" "$work/setup.sh"; then
    echo "FAIL: $package is not in the lists, so taking it out proves nothing"
    failures=$((failures + 1))
    continue
  fi
  output="$(bash "$check" "$work/setup.sh" "$build" "$source_dir" 2>&1)"
  status=$?
  if [ "$status" -eq 0 ] || ! grep -q "its package $package is not in" <<<"$output"; then
    echo "FAIL: without $package the check exited $status and said:"
    echo "$output" | head -n 5
    failures=$((failures + 1))
  fi
done

echo "$((2 - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
