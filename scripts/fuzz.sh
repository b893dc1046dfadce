#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (build-fuzz/) and runs each for a bounded time.
#   scripts/fuzz.sh [SECONDS_PER_TARGET]      (default 60)
# Seeds are in fuzz/corpus/<target>/; the growing corpus is kept in build-fuzz/corpus/<target>/.
# A crash or leak leaves crash-*/leak-* files in build-fuzz/ and makes the script fail.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
build="${FUZZ_BUILD_DIR:-$root/build-fuzz}"
if [[ ! -f "$build/build.ninja" ]]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBUILD_FUZZERS=ON -DBUILD_TESTING=OFF -DBUILD_BENCHMARKS=OFF >/dev/null
fi
targets=(json_reader_fuzzer save_store_fuzzer patch_index_fuzzer backend_answer_fuzzer)
ninja -C "$build" -j"${JOBS:-6}" "${targets[@]}"
status=0
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  echo "== $target for ${seconds}s"
  ( cd "$build" && "./fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 "$corpus" "$root/fuzz/corpus/$target" 2>&1 | tail -n 25 ) || status=1
done
exit "$status"
