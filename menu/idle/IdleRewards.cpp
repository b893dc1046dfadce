/*
 * Works out what idle time pays and corrects an idle clock that starts in the future. Compute is
 * plain arithmetic on chapter and units, while CheckClock changes the game module's stored start.
 * Run CheckClock before reading the elapsed time.
 */
#include "menu/idle/IdleRewards.h"

#include <algorithm>
#include <cmath>

#include "client/modules/GameModule.h"
#include "engine/core/Log.h"
#include "framework/util/DateTimeExt.h"

namespace GameClient {

IdleAmounts IdleRewards::Compute(int chapter, int units) {
  IdleAmounts out;
  out.units = std::max(0, units);
  const int d = out.units;
  const int c = chapter;
  // The division drops its remainder before the multiplication: chapter 1 pays 33 / 6 = 5 a unit,
  // so 96 units give 480, not 528.
  out.gold = d * ((3 * c + 30) / 6);
  out.exp = out.gold;
  // 32-bit, one operation at a time, in this order.
  const float df = static_cast<float>(d);
  float common = static_cast<float>(c - 2);
  common = common * 0.5f;
  common = common * 0.25f;
  common = common + 0.5f;
  common = common / 6.0f;
  common = common * df;
  float uncommon = 0.0f;
  if (c < 28) {
    // The rate doubles every four chapters: chapter 8 has k = 1, so 2 * 0.0625 / 6 over 96 units
    // gives 2.
    const int k = static_cast<int>(std::floor(static_cast<float>(c - 4) * 0.25f));
    uncommon = std::ldexp(1.0f, k);
    uncommon = uncommon * 0.0625f;
    uncommon = uncommon / 6.0f;
    uncommon = uncommon * df;
  } else {
    // Chapter 28 gives 3 / 6 = 0.5 a unit, so 48 over 96 units.
    uncommon = static_cast<float>(c - 16);
    uncommon = uncommon * 0.25f;
    uncommon = uncommon / 6.0f;
    uncommon = uncommon * df;
  }
  out.commonPieces = std::max(0, static_cast<int>(common));
  out.uncommonPieces = std::max(0, static_cast<int>(uncommon));
  return out;
}

std::int64_t IdleRewards::Now() { return Framework::DateTimeExt::ToTimeStamp(Framework::DateTime::Now()); }

bool IdleRewards::CheckClock(GameModule& game) {
  if (!game.UnLockOutGame) return false;
  const std::int64_t now = Now();
  if (game.BeginTimes <= now) return false;
  Engine::Log::Warning("[挂机]the idle clock started in the future (", game.BeginTimes, " > ", now,
                       "): it restarts now");
  game.SetBeginTime();
  game.GameDuration = 0;
  return true;
}

std::string IdleRewards::CellAmountText(int amount) {
  // 1000 stays "1000"; 1001 and 1999 both become "1k".
  return amount > 1000 ? std::to_string(amount / 1000) + "k" : std::to_string(amount);
}

}  // namespace GameClient
