#pragma once
// What idle time pays, apart from the dialog: gold and experience by the hour, common and
// uncommon hero pieces, for a number of 10-minute units at the player's newest chapter.
//
//   IdleAmounts paid = IdleRewards::Compute(chapter, game->GetMinTimes());
//   IdleAmounts fast = IdleRewards::Compute(chapter, IdleRewards::kFastUnits);
//
// The piece counts are figured in 32-bit floating point, step by step in the order below and
// truncated; this file is built without fused multiply-add and without fast-math so that the
// same counts come out everywhere (8 at chapter 8 over 16 hours gives 20 pieces, not 19).

#include <cstdint>
#include <string>

namespace GameClient {

class GameModule;

struct IdleAmounts {
  int units = 0;
  int gold = 0;
  int exp = 0;
  int commonPieces = 0;
  int uncommonPieces = 0;
};

struct IdleRewards {
  static constexpr int kFastUnits = 36;   // a fast claim: six hours
  static constexpr int kFullUnits = 96;   // sixteen hours

  // Gold (and experience) an hour of idle time pays at `chapter`.
  static int HourlyRate(int chapter) { return 3 * chapter + 30; }
  static IdleAmounts Compute(int chapter, int units);
  // A reward cell's count: "440", and above 1000 the thousands truncated with a "k"
  // ("1440" is "1k").
  static std::string CellAmountText(int amount);

  // The idle clock as the game found it: a start time in the future (the clock was set back
  // after it started) restarts it now, so idle time never counts below 0 nor jumps ahead.
  // True when it was restarted.
  static bool CheckClock(GameModule& game);
  // The idle clock's "now" (the game module's own stamp).
  static std::int64_t Now();
};

}  // namespace GameClient
