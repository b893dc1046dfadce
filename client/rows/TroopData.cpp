/*
 * Reads a wave's monsters and birth rows from a table row, then answers how often and on which row
 * a monster is born.
 */
#include "client/rows/TroopData.h"

#include "engine/core/Random.h"

namespace GameClient {

TroopData::TroopData(const RowCells& cells)
    : troopID(cells.OptInt("ID", 0)), birthTime(cells.OptFloat("BirthTime", 0.0f)) {
  const std::vector<int> ids = cells.IntList("MonsterID", ListNone::Empty);
  const std::vector<int> counts = cells.IntList("MonsterCount", ListNone::Empty);
  // The two lists are paired by position, so unequal lengths would leave an id without a count.
  if (ids.size() != counts.size()) {
    cells.Fail("MonsterCount", "has " + std::to_string(counts.size()) + " entries for " +
                                   std::to_string(ids.size()) + " monster ids");
  }
  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (!monsterData.Add(ids[i], counts[i])) {
      cells.Fail("MonsterID", "lists monster " + std::to_string(ids[i]) + " twice");
    }
  }
  const std::vector<int> area = cells.IntList("Area", ListNone::Empty);
  if (area.empty() || area.size() > 2) cells.Fail("Area", "needs one row or two rows min|max");
  minY = area[0];
  // "3" sets both ends to 3, while "1|5" allows rows 1 to 5.
  maxY = area.size() > 1 ? area[1] : area[0];
}

// With a birthTime of 10 and counts of 2 and 3, the interval is 2 seconds. The zero test avoids
// dividing by an empty troop's total.
float TroopData::GetMonsterBirthTime() const {
  int total = 0;
  for (const auto& [id, count] : monsterData) total += count;
  return total > 0 ? birthTime / static_cast<float>(total) : 0.0f;
}

int TroopData::GetBirthY(Engine::Random& random) const { return random.RangeInclusive(minY, maxY); }

int TroopData::GetBirthY() const { return GetBirthY(Engine::Random::Shared()); }

}  // namespace GameClient
