#!/usr/bin/env bash
# Writes the README's pictures of the main screens into docs/images/: the home page, a battle,
# the heroes, the shop, the tasks, the season pass and a result dialog. The screens come from
# the screen tests (the real screens driven through the real input routing, drawn headless) and
# the battle from the headless player; run after a build with tests:
#
#   scripts/doc-images.sh            # build/ by default; BUILD_DIR=... for another
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
out="$root/docs/images"
shots="$(mktemp -d)"
trap 'rm -rf "$shots"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy GAME_KEEP_SCREENSHOT=1 TMPDIR="$shots"

# picture name in docs/images, test binary, test, the picture the test keeps
pictures=(
  "screen-home menu_tests HomeScreensTest.TheBattleTabWithItsSideButtons home_battle_tab"
  "screen-heroes menu_tests HeroTabTest.TheTabShowsTheSlotsThenUsableThenCollectingThenLockedHeroes hero_tab"
  "screen-shop menu_tests ShopScreensTest.EveryPageOfTheShopIsDrawn shop_daily"
  "screen-tasks progression_tests TaskScreensTest.TheTaskEntryOpensTheDialogAndAClaimGrantsOnce task_dialog"
  "screen-pass progression_tests PassScreensTest.TheBoardClaimsAFreeAndAGoldRewardAndShowsWhatWasPaid pass_board"
  "screen-victory battle_tests ResultDialogsTest.BothDialogsDrawOverTheBattle GameWinDialog"
)
for entry in "${pictures[@]}"; do
  read -r name binary test kept <<<"$entry"
  "$build/tests/$binary" --gtest_filter="$test" >"$shots/$name.log" 2>&1 || {
    echo "doc-images: $test failed (see its log below)" >&2
    tail -20 "$shots/$name.log" >&2
    exit 1
  }
  picture="$(ls -t "$shots/$kept".png "$shots/$kept"_*.png 2>/dev/null | head -1 || true)"
  [ -n "$picture" ] || { echo "doc-images: $test kept no picture '$kept'" >&2; exit 1; }
  cp "$picture" "$out/$name.png"
  echo "docs/images/$name.png"
done

# A battle of chapter 8, the spider caves, some way into its first day.
SDL_VIDEODRIVER=dummy "$build/game" --headless --autoplay --chapter 8 --seed 1 --frames 2500 \
  --screenshot "$out/screen-battle.png" --data-dir "$shots/battle" >"$shots/battle.log" 2>&1
echo "docs/images/screen-battle.png"
