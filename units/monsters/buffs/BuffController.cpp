/*
 * Counts running effects per type, so when two overlap, the first to end leaves the icon up for
 * the other.
 */
#include "units/monsters/buffs/BuffController.h"

namespace Game {

BuffController::BuffController() { hasIcon_.fill(true); }

void BuffController::SetBuff(BuffType type) {
  if (hasIcon_[Index(type)]) ++count_[Index(type)];
}

void BuffController::ClearBuff(BuffType type) {
  if (hasIcon_[Index(type)] && count_[Index(type)] > 0) --count_[Index(type)];
}

void BuffController::Reset() { count_.fill(0); }

}  // namespace Game
