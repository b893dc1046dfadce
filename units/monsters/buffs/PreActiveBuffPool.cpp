/*
 * Recycles effect objects through one free list per type; all_ keeps ownership, so a pointer from
 * Pop stays valid while the pool lives.
 */
#include "units/monsters/buffs/PreActiveBuffPool.h"

#include <algorithm>

namespace Game {

PreActiveBuff* PreActiveBuffPool::Pop(BuffType type) {
  std::vector<PreActiveBuff*>& free = buffs_[static_cast<std::size_t>(type)];
  if (!free.empty()) {
    PreActiveBuff* buff = free.front();
    free.erase(free.begin());
    return buff;
  }
  all_.push_back(MakeBuff(type));
  return all_.back().get();
}

void PreActiveBuffPool::Push(PreActiveBuff* buff) {
  if (!buff) return;
  std::vector<PreActiveBuff*>& free = buffs_[static_cast<std::size_t>(buff->buffType())];
  // A repeated Push is dropped; two entries would let two Pops hand out one object.
  if (std::find(free.begin(), free.end(), buff) == free.end()) free.push_back(buff);
}

std::size_t PreActiveBuffPool::FreeCount(BuffType type) const { return buffs_[static_cast<std::size_t>(type)].size(); }

}  // namespace Game
