/*
 * Builds a reward box row, reading its rewards with the box cell format, which creates no hero
 * rewards.
 */
#include "client/rows/RewardBoxData.h"

#include "client/rows/RewardCells.h"

namespace GameClient {

RewardBoxData::RewardBoxData(const RowCells& cells)
    : ID(cells.RequiredInt("ID")),
      Type(static_cast<RewardBoxType>(cells.RequiredInt("Type"))),
      Reward(ReadBoxRewardCell(cells, "Reward")) {}

}  // namespace GameClient
