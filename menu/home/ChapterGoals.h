#pragma once
// A chapter's goal-day rewards, apart from the widgets: which goal a day is, its state and the
// claim. A claim marks the goal taken first, then grants, then asks for one save, so a crash
// can neither pay a goal twice nor lose a paid one.
//
//   if (ChapterGoals::StateOf(*info, 2) == ChapterGoals::State::CanGet)
//     RewardList paid = ChapterGoals::Claim(game, chapter, 2);   // empty: nothing was paid

#include <string>

#include "client/rewards/Reward.h"

namespace GameClient {

class ChapterInfo;
class ChapterData;
class GameModule;

struct ChapterGoals {
  enum class State { UnGot = 0, CanGet = 1, Got = 2 };

  // Goal 1..3 of the row: its day (0 for a goal the chapter lacks) and its rewards.
  static int GoalDay(const ChapterData& data, int index);
  static const RewardList* GoalRewards(const ChapterData& data, int index);
  static bool IsGot(const ChapterInfo& info, int index);
  static State StateOf(const ChapterInfo& info, int index);
  // The rewards a tip lists and a claim pays: the handled types only (gold, diamonds, keys,
  // stamina, experience, hero pieces and random hero pieces).
  static bool IsListed(const Reward& reward);
  // Pays goal `index` of `chapter` when it can be taken; the rewards paid (random pieces
  // replaced by the drawn hero's pieces), empty when it could not.
  static RewardList Claim(GameModule& game, int chapter, int index);
  // The goal's statistics event ("" for chapters beyond 5 and the missing third goal of 1).
  static std::string EventName(int chapter, int index);
};

}  // namespace GameClient
