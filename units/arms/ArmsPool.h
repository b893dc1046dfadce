#pragma once
// A pool of one weapon kind. `made` objects are made in advance; taking from an empty pool
// makes one more, which stays in the pool afterwards. The pool owns every object it made.

#include <algorithm>
#include <memory>
#include <vector>

#include "units/arms/BaseArms.h"

namespace Game {

template <typename T>
class ArmsPool {
 public:
  ArmsPool(const ArmsWorld& world, int made) : world_(world) {
    for (int i = 0; i < made; ++i) free_.push_back(Make());
  }
  ArmsPool(const ArmsPool&) = delete;
  ArmsPool& operator=(const ArmsPool&) = delete;

  // The first free weapon, or a new one; hidden until the launcher shows it.
  T* Extract() {
    if (free_.empty()) return Make();
    T* arms = free_.front();
    free_.erase(free_.begin());
    return arms;
  }
  std::size_t Made() const { return all_.size(); }
  std::size_t FreeCount() const { return free_.size(); }
  const std::vector<std::unique_ptr<T>>& All() const { return all_; }

 private:
  T* Make() {
    all_.push_back(std::make_unique<T>(world_));
    T* arms = all_.back().get();
    arms->returnToPool_ = [this](BaseArms* back) {
      T* typed = static_cast<T*>(back);
      if (std::find(free_.begin(), free_.end(), typed) == free_.end()) free_.push_back(typed);
    };
    return arms;
  }

  ArmsWorld world_;
  std::vector<std::unique_ptr<T>> all_;
  std::vector<T*> free_;
};

}  // namespace Game
