#pragma once
// A row of the table "Chapter": goal days, goal rewards and the battle experience bar.

#include "client/rewards/Reward.h"
#include "client/rows/RowCells.h"

namespace GameClient {

class ChapterData {
 public:
  // "ChapterID", "GoalDay1", "GoalDay2" are required; "GoalReward3" is read only for a
  // three-goal chapter (GoalDay3 == TotalDay).
  explicit ChapterData(const RowCells& cells);
  ChapterData() = default;

  int ID = 0;
  int GoalDay1 = 0;
  int GoalDay2 = 0;
  int GoalDay3 = 0;  // 0: the chapter has two goals
  int TotalDay = 0;  // GoalDay3 when set, else GoalDay2
  RewardList GoalReward1;
  RewardList GoalReward2;
  RewardList GoalReward3;
  int MaxExp = 0;  // battle experience that fills the experience bar once

  bool HasThreeGoals() const { return GoalDay3 != 0 && GoalDay3 == TotalDay; }
};

}  // namespace GameClient
