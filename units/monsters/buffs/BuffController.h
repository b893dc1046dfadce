#pragma once
// The effect icons over one monster: which types have an icon (the monster's picture set
// says), and how many effects of each type run, so an icon shows while at least one does.
// The monster view reads IsShown.

#include <array>

#include "units/monsters/buffs/BuffType.h"

namespace Game {

class BuffController {
 public:
  BuffController();
  // The types that have an icon; by default all ten.
  void SetIcons(const std::array<bool, kBuffTypeCount>& hasIcon) { hasIcon_ = hasIcon; }
  void SetBuff(BuffType type);
  void ClearBuff(BuffType type);
  // Every count back to 0 (the monster is shown again).
  void Reset();
  bool IsShown(BuffType type) const { return count_[Index(type)] > 0; }
  int Count(BuffType type) const { return count_[Index(type)]; }

 private:
  static std::size_t Index(BuffType type) { return static_cast<std::size_t>(type); }
  std::array<bool, kBuffTypeCount> hasIcon_;
  std::array<int, kBuffTypeCount> count_{};
};

}  // namespace Game
