#pragma once
// A row of the table "Troop": the monsters of one wave and where and how fast they are born.

#include "client/rows/OrderedMap.h"
#include "client/rows/RowCells.h"

namespace Engine {
class Random;
}

namespace GameClient {

class TroopData {
 public:
  explicit TroopData(const RowCells& cells);
  TroopData() = default;

  // Seconds between two births: birthTime / the sum of the counts (0 for an empty troop).
  float GetMonsterBirthTime() const;
  // A birth row drawn uniformly from minY to maxY, both included.
  int GetBirthY(Engine::Random& random) const;
  int GetBirthY() const;  // with the shared random source

  int troopID = 0;
  OrderedMap<int, int> monsterData;  // monster id -> count, cell order
  int minY = 0;
  int maxY = 0;
  float birthTime = 0.0f;
};

}  // namespace GameClient
