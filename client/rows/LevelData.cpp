/*
 * Builds one day's waves and answers how long to wait before each. Troops and intervals are
 * parallel lists indexed by wave.
 */
#include "client/rows/LevelData.h"

namespace GameClient {

LevelData::LevelData(const RowCells& cells, const TroopLookup& troopById)
    : levelID(cells.Text("LevelID")),
      step(cells.OptInt("Step", 0)),
      intervals(cells.FloatList("Intervals", ListNone::Empty)),
      mulHp(cells.OptFloat("MulHp", 0.0f)),
      mulResistance(cells.OptFloat("MulResistance", 0.0f)),
      mulAttack(cells.OptFloat("MulAttack", 0.0f)),
      sonMulHp(cells.OptFloat("SumHp", 0.0f)),
      sonMulResistance(cells.OptFloat("SumResistance", 0.0f)),
      sonMulAttack(cells.OptFloat("SumAttack", 0.0f)),
      expResistance(cells.OptFloat("ExpResistance", 0.0f)) {
  for (int troopId : cells.IntList("Troop", ListNone::Empty)) {
    // A null is stored rather than skipped, so later troops keep their wave index and stay aligned
    // with intervals.
    troopData.push_back(troopById ? troopById(troopId) : nullptr);
  }
}

// Days from 10 on need no padding: chapter 1, day 12 gives "1012".
std::string LevelData::LevelKey(int chapterId, int day) {
  return std::to_string(chapterId) + "0" + (day < 10 ? "0" : "") + std::to_string(day);
}

// For wave 2, a birthTime of 4 in troop 1 and an interval of 2.5 at index 1 give 6.5. Each list is
// checked separately, as their lengths may differ.
float LevelData::GetIntervals(int wave) const {
  if (wave <= 0) return 1.0f;
  const auto previous = static_cast<std::size_t>(wave - 1);
  float wait = 0.0f;
  if (previous < troopData.size() && troopData[previous]) wait += troopData[previous]->birthTime;
  if (previous < intervals.size()) wait += intervals[previous];
  return wait;
}

}  // namespace GameClient
