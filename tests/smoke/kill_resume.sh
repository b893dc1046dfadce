#!/bin/bash
# A killed battle comes back as it stood after its last settled move: the headless player makes
# moves in chapter 1 and waits for their save, the process is killed with SIGKILL, and a second
# run on the same data folder takes the resume offer and prints the resumed battle before any
# move. Both print the battle's save object (board, steps, day, hit points, ...); they must match
# but for the boss column, which a resume reads as its first column until one is drawn.
#   kill_resume.sh GAME WORK
set -u
game=$1
work=$2
rm -rf "$work"
mkdir -p "$work"

# stop LABEL MOVES: runs the game until it prints its "stopped" line, kills it, prints the line.
stop() {
  local label=$1 moves=$2 out="$work/$1.out"
  "$game" --headless --autoplay --chapter 1 --seed 1 --host-answer confirm --data-dir "$work/data" \
    --stop-after-moves "$moves" >"$out" 2>"$work/$label.log" &
  local pid=$!
  for ((i = 0; i < 2400; i++)); do
    if grep -q "^autoplay: stopped after" "$out"; then
      kill -KILL "$pid"
      wait "$pid" 2>/dev/null
      grep -m1 "^autoplay: stopped after" "$out"
      return 0
    fi
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "$label: the game ended before it stopped:" >&2
      cat "$out" >&2
      tail -n 30 "$work/$label.log" >&2
      return 1
    fi
    sleep 0.1
  done
  kill -KILL "$pid"
  echo "$label: no stopped line within 240 s" >&2
  return 1
}

before=$(stop killed 6) || exit 1
after=$(stop resumed 0) || exit 1
echo "$before"
echo "$after"
case "$before" in
  "autoplay: stopped after 6 moves: {"*) ;;
  *) echo "the first run made no 6 moves: $before" >&2; exit 1 ;;
esac
state() { echo "${1#*moves: }" | sed -E 's/"BossX":[0-9]+,//'; }
if [ "$(state "$before")" != "$(state "$after")" ]; then
  echo "the resumed battle is not the one killed after its last settled move" >&2
  exit 1
fi
