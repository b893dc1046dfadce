#pragma once
// A row of the table "RewardBox": a box of rewards of one RewardBoxType.

#include "client/rewards/Reward.h"
#include "client/rows/RowCells.h"

namespace GameClient {

class RewardBoxData {
 public:
  // "ID", "Type" and "Reward" are required.
  explicit RewardBoxData(const RowCells& cells);

  int ID = 0;
  RewardBoxType Type = RewardBoxType::Task;
  RewardList Reward;  // plain rewards, in cell order
};

}  // namespace GameClient
