#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (build-fuzz/) and runs each for a bounded time, two
# at a time (the machine is shared).
#   scripts/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]      (default 60, every target)
# Seeds are in fuzz/corpus/<target>/; the growing corpus is kept in build-fuzz/corpus/<target>/.
# A crash, leak or sanitizer report leaves crash-*/leak-* files in build-fuzz/ and makes the
# script fail. Each target's last lines (executions, coverage) are printed; the scratch folders
# the targets make under the temporary folder are removed.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
shift || true
build="${FUZZ_BUILD_DIR:-$root/build-fuzz}"
all=(json_reader_fuzzer save_store_fuzzer patch_index_fuzzer backend_answer_fuzzer
     save_modules_fuzzer template_fuzzer skeleton_fuzzer settings_fuzzer tables_fuzzer
     command_line_fuzzer svg_size_fuzzer)
if [[ $# -gt 0 ]]; then targets=("$@"); else targets=("${all[@]}"); fi
if [[ ! -f "$build/build.ninja" ]]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBUILD_FUZZERS=ON -DBUILD_TESTING=OFF -DBUILD_BENCHMARKS=OFF >/dev/null
fi
ninja -C "$build" -j"${JOBS:-4}" "${targets[@]}"

logs="$build/fuzz-logs"
mkdir -p "$logs"
run() {
  local target="$1" corpus="$build/corpus/$1"
  mkdir -p "$corpus"
  mkdir -p "$root/fuzz/corpus/$target"
  ( cd "$build" && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
      ASAN_OPTIONS="detect_leaks=1" "./fuzz/$target" -max_total_time="$seconds" -timeout=20 \
      -rss_limit_mb=2048 -print_final_stats=1 "$corpus" "$root/fuzz/corpus/$target" \
      >"$logs/$target.log" 2>&1 )
}
status=0
for ((i = 0; i < ${#targets[@]}; i += 2)); do
  pids=()
  for target in "${targets[@]:i:2}"; do
    run "$target" & pids+=("$!:$target")
  done
  for entry in "${pids[@]}"; do
    pid="${entry%%:*}" target="${entry#*:}"
    if wait "$pid"; then result=ok; else result=FAILED; status=1; fi
    echo "== $target ($result, ${seconds}s)"
    grep -E "^(#[0-9]+.*(DONE|pulse)|stat::number_of_executed_units|stat::new_units_added|==[0-9]+==ERROR|SUMMARY)" \
      "$logs/$target.log" | tail -n 4
    grep -Eo "cov: [0-9]+ ft: [0-9]+" "$logs/$target.log" | tail -n 1
  done
done
# The scratch data folders of the targets: each removes its own at a normal exit, not after a
# crash; those of processes that are gone are removed here.
for folder in "${TMPDIR:-/tmp}"/*-fuzz-[0-9]*; do
  [[ -d "$folder" ]] || continue
  pid="${folder##*-}"
  [[ "$pid" =~ ^[0-9]+$ ]] && ! kill -0 "$pid" 2>/dev/null && rm -rf "$folder"
done
exit "$status"
