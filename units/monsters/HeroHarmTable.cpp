/*
 * Adds up damage by day and hero, and keeps the order of first hits apart from the daily lists.
 */
#include "units/monsters/HeroHarmTable.h"

#include <algorithm>

namespace Game {

void HeroHarmTable::AddHarm(int day, int heroId, std::int64_t harm) {
  auto& heroes = byDay_[day];
  auto it = std::find_if(heroes.begin(), heroes.end(), [heroId](const auto& e) { return e.first == heroId; });
  if (it == heroes.end()) {
    heroes.emplace_back(heroId, harm);
  } else {
    it->second += harm;
  }
  if (std::find(order_.begin(), order_.end(), heroId) == order_.end()) order_.push_back(heroId);
}

// Walks the days once per hero: 100 on day 1 and 50 on day 2 come out as one entry of 150.
std::vector<std::pair<int, std::int64_t>> HeroHarmTable::GetHeroTotalHarm() const {
  std::vector<std::pair<int, std::int64_t>> out;
  for (int hero : order_) {
    std::int64_t sum = 0;
    for (const auto& [day, heroes] : byDay_) {
      for (const auto& [id, harm] : heroes)
        if (id == hero) sum += harm;
    }
    out.emplace_back(hero, sum);
  }
  return out;
}

}  // namespace Game
