#pragma once
// The damage table of a battle: damage per day and hero, summed in 64 bits. The monsters record
// it as heroes hit them; the page's damage table and the console's panel read it.

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace Game {

class HeroHarmTable {
 public:
  void AddHarm(int day, int heroId, std::int64_t harm);
  // Each hero's sum over all days, heroes in the order they first hit.
  std::vector<std::pair<int, std::int64_t>> GetHeroTotalHarm() const;
  const std::map<int, std::vector<std::pair<int, std::int64_t>>>& ByDay() const { return byDay_; }

 private:
  std::map<int, std::vector<std::pair<int, std::int64_t>>> byDay_;
  std::vector<int> order_;
};

}  // namespace Game
