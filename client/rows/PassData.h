#pragma once
// Rows of the season pass table "CommonPass" and the growth fund table "GrowthFund".
//
// A "CommonPass" reward cell holds one reward, its integer fields joined by "#": type # amount,
// 30 # pieces # hero id for hero pieces, or 50 # box id for a reward box (whose Num stays 0).
// A "GrowthFund" reward cell holds type # amount (parts after the second are not read).

#include "client/rewards/Reward.h"
#include "client/rows/RowCells.h"

namespace GameClient {

enum class CommonPassTheme : int { None = 0, Forest = 1, Ground = 2, Water = 3 };

class CommonPassLevelData {
 public:
  // "ID", "Theme", "Level" and both rewards are required.
  explicit CommonPassLevelData(const RowCells& cells);
  CommonPassLevelData(int id, CommonPassTheme theme, int level, RewardPtr common, RewardPtr gold)
      : ID(id), Theme(theme), Level(level), CommonReward(std::move(common)),
        GoldReward(std::move(gold)) {}

  int ID = 0;
  CommonPassTheme Theme = CommonPassTheme::None;
  int Level = 0;
  RewardPtr CommonReward;  // never null
  RewardPtr GoldReward;    // never null
};

// One reward of a "CommonPass" cell; throws RowError naming the cell when it is malformed.
RewardPtr ReadPassRewardCell(const RowCells& cells, std::string_view column);

class FundData {
 public:
  // "ID", "Level" and the three rewards are required.
  explicit FundData(const RowCells& cells);
  FundData(int id, int level, RewardPtr r1, RewardPtr r2, RewardPtr r3)
      : ID(id), Level(level), Reward1(std::move(r1)), Reward2(std::move(r2)), Reward3(std::move(r3)) {}

  int ID = 0;
  int Level = 0;
  RewardPtr Reward1;  // the free track
  RewardPtr Reward2;  // the small fund
  RewardPtr Reward3;  // the full fund
};

}  // namespace GameClient
