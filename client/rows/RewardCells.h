#pragma once
// Reward cells of the configuration tables.
//   RewardBox "Reward":  "1#100|32#5"        type # amount
//   Chapter "GoalReward": "1,100|30,5,200003" type , amount [, hero id for type 30]
// An entry of type 30 with exactly three parts becomes a RewardHero; every other entry a plain
// Reward of type and amount (a third part is ignored). Entries keep cell order.

#include <string_view>

#include "client/rewards/Reward.h"
#include "client/rows/RowCells.h"

namespace GameClient {

RewardList ReadBoxRewardCell(const RowCells& cells, std::string_view column);
RewardList ReadGoalRewardCell(const RowCells& cells, std::string_view column);

}  // namespace GameClient
