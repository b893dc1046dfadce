#pragma once
// Free effect objects by type, shared by every monster of a battle. The pool owns every
// object it made.

#include <array>
#include <memory>
#include <vector>

#include "units/monsters/buffs/PreActiveBuff.h"

namespace Game {

class PreActiveBuffPool {
 public:
  // The first free object of the type, or a new one.
  PreActiveBuff* Pop(BuffType type);
  void Push(PreActiveBuff* buff);
  std::size_t FreeCount(BuffType type) const;
  std::size_t Made() const { return all_.size(); }

 private:
  std::vector<std::unique_ptr<PreActiveBuff>> all_;
  std::array<std::vector<PreActiveBuff*>, kBuffTypeCount> buffs_;
};

}  // namespace Game
