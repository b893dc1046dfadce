/*
 * Builds a chapter row from its table cells. The goal days are set first, since HasThreeGoals
 * compares GoalDay3 with TotalDay to decide whether the third reward cell is read.
 */
#include "client/rows/ChapterData.h"

#include "client/rows/RewardCells.h"

namespace GameClient {

ChapterData::ChapterData(const RowCells& cells)
    : ID(cells.RequiredInt("ChapterID")),
      GoalDay1(cells.RequiredInt("GoalDay1")),
      GoalDay2(cells.RequiredInt("GoalDay2")),
      GoalDay3(cells.OptInt("GoalDay3", 0)) {
  // With goal days 3, 7 and 0, TotalDay is 7 and GoalReward3 stays empty; with 3, 7 and 14 it is
  // 14.
  TotalDay = GoalDay3 != 0 ? GoalDay3 : GoalDay2;
  GoalReward1 = ReadGoalRewardCell(cells, "GoalReward1");
  GoalReward2 = ReadGoalRewardCell(cells, "GoalReward2");
  if (HasThreeGoals()) GoalReward3 = ReadGoalRewardCell(cells, "GoalReward3");
  MaxExp = cells.OptInt("MaxExp", 0);
}

}  // namespace GameClient
