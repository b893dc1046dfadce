#!/usr/bin/env bash
# The headless player's result for every chapter, with the save's heroes and with levelled
# heroes: one line per chapter and hero level (the authored balance at a glance).
#   scripts/balance.sh [--levels "1 15"] [--seed N] [--chapters "1 2 3"] [--jobs N]
# Every run plays on a fresh data folder under $TMPDIR; the game is build/game (or $GAME).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
game="${GAME:-$root/build/game}"
levels="1 15"
seed=1
chapters=""
jobs=3
while [[ $# -gt 0 ]]; do
  case "$1" in
    --levels) levels="$2"; shift 2 ;;
    --seed) seed="$2"; shift 2 ;;
    --chapters) chapters="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    *) echo "balance.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
[[ -n "$chapters" ]] || chapters="$(seq 1 20)"
work="$(mktemp -d "${TMPDIR:-/tmp}/balance.XXXXXX")"
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
for level in $levels; do
  for chapter in $chapters; do
    echo "$level $chapter"
  done
done | xargs -P "$jobs" -n 2 sh -c '
  line=$("$0" --headless --autoplay --host-answer confirm --chapter "$2" --hero-level "$1" --seed '"$seed"' \
         --data-dir "'"$work"'/$1-$2" 2>/dev/null | grep "^autoplay:" || echo "autoplay: chapter $2 no summary")
  printf "level %2d  %s\n" "$1" "$line"' "$game" | sort -k2,2n -k5,5n
