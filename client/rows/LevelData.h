#pragma once
// A row of the table "Level": one day of one chapter. The key is the chapter id, the digit 0
// and the day in two digits ("1005" is day 5 of chapter 1; "12003" day 3 of chapter 12).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/rows/RowCells.h"
#include "client/rows/TroopData.h"

namespace GameClient {

using TroopLookup = std::function<std::shared_ptr<const TroopData>(int troopId)>;

class LevelData {
 public:
  // A troop id without a row leaves an empty (nullptr) wave slot.
  LevelData(const RowCells& cells, const TroopLookup& troopById);
  LevelData() = default;

  // The key of a chapter's day.
  static std::string LevelKey(int chapterId, int day);

  // Seconds before wave `wave` (from 0): 1 for wave 0; otherwise the previous troop's
  // birthTime plus the previous wave's interval (a missing troop or interval counts 0).
  float GetIntervals(int wave) const;

  std::string levelID;
  int step = 0;
  std::vector<std::shared_ptr<const TroopData>> troopData;
  std::vector<float> intervals;
  float mulHp = 0.0f;
  float mulResistance = 0.0f;
  float mulAttack = 0.0f;
  float sonMulHp = 0.0f;
  float sonMulResistance = 0.0f;
  float sonMulAttack = 0.0f;
  float expResistance = 0.0f;
};

}  // namespace GameClient
