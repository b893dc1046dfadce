/*
 * Flattens the battle's skill counts into a list where a skill taken more often is likelier to be
 * drawn, picks the kept skill from it, then fills the strip around that pick.
 */
#include "battle/dialogs/reserve/ReserveSkillRoll.h"

#include <algorithm>
#include <cmath>

namespace Game {

std::vector<int> ReserveSkillRoll::Pool(const std::map<int, int>& haveSkill,
                                        const std::function<const GameClient::SkillData*(int)>& find) {
  std::vector<int> pool;
  for (const auto& [id, count] : haveSkill) {
    const GameClient::SkillData* row = find ? find(id) : nullptr;
    if (!row || row->SkillType == kCastleRepairType) continue;
    // A skill taken three times goes in three times; a negative count is raised to 0, since as an
    // unsigned size it would become huge.
    pool.insert(pool.end(), static_cast<std::size_t>(std::max(0, count)), id);
  }
  return pool;
}

ReserveSkillRoll ReserveSkillRoll::Make(const std::vector<int>& pool, const std::function<int(int)>& draw) {
  ReserveSkillRoll roll;
  if (pool.empty()) return roll;  // nothing to keep: no pick from an empty list
  roll.reserved = pool[static_cast<std::size_t>(draw(static_cast<int>(pool.size())))];
  // The other places draw without putting back, from a copy refilled whenever it runs dry.
  std::vector<int> left;
  roll.strip.reserve(kPoolSize);
  for (int index = 0; index < kPoolSize; ++index) {
    // The kept skill is not removed from the copy, so it can also show up elsewhere on the strip.
    if (index == kReservedAt) {
      roll.strip.push_back(roll.reserved);
      continue;
    }
    if (left.empty()) left = pool;
    const auto pick = static_cast<std::size_t>(draw(static_cast<int>(left.size())));
    roll.strip.push_back(left[pick]);
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(pick));
  }
  return roll;
}

// At 300 units the scale is 1 - 300 / 1500 = 0.8; from 450 units outward it stays at 0.7.
float ReserveSkillRoll::ScaleAt(float x) { return std::max(kMinScale, 1.0f - std::abs(x) / kScaleFalloff); }

}  // namespace Game
