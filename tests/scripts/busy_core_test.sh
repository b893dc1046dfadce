#!/usr/bin/env bash
# The headless player on one core that a busy loop shares: frames then pass far faster than the
# wall clock, and the host's answer arrives late in frames. The run must keep that answer (no
# module time-out) and print the summary of a quiet run with the same seed.
#   tests/scripts/busy_core_test.sh GAME WORK
set -uo pipefail
game="$1"
work="$2"
rm -rf "$work"
mkdir -p "$work"

play() {  # play NAME [PREFIX...]: the run's summary without its wall-clock part
  local name="$1"
  shift
  "$@" "$game" --headless --autoplay --chapter 1 --seed 1 --data-dir "$work/$name" \
    >"$work/$name.out" 2>"$work/$name.err" || { echo "FAIL: the $name run exited with $?"; cat "$work/$name.err"; exit 1; }
  grep -o 'autoplay: .*' "$work/$name.out" | sed 's/, wall .*//'
}

quiet="$(play quiet)"

# The last core this process may use, shared by the busy loop and the game.
core="$(taskset -pc $$ | sed 's/.*: //; s/.*[,-]//')"
taskset -c "$core" bash -c 'while :; do :; done' &
burner=$!
trap 'kill "$burner" 2>/dev/null' EXIT
busy="$(play busy taskset -c "$core")"
kill "$burner"

status=0
if [ -z "$quiet" ] || [ "$quiet" != "$busy" ]; then
  echo "FAIL: one seed, two summaries:"
  echo "  quiet: $quiet"
  echo "  busy:  $busy"
  status=1
fi
if grep -q "did not call back" "$work/busy/game.log"; then
  echo "FAIL: a module timed out on the busy core:"
  grep "did not call back\|late or twice" "$work/busy/game.log"
  status=1
fi
[ "$status" -eq 0 ] && echo "busy core: $busy"
exit "$status"
