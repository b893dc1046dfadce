/*
 * Steps the launched weapons of a battle and drops them from active_ once they are no longer
 * drawn. The list holds plain pointers to objects the pools own, so it has to be emptied before
 * InitPool replaces a pool.
 */
#include "units/arms/ArmsManager.h"

#include <algorithm>

namespace Game {

template <typename T>
void ArmsManager::MakePool(std::unique_ptr<ArmsPool<T>>& pool, int heroId, int made,
                           const std::array<int, 4>& heroes) {
  const bool present = std::find(heroes.begin(), heroes.end(), heroId) != heroes.end();
  // Assigning destroys the old pool with its weapons, even when the same hero plays again.
  pool = present ? std::make_unique<ArmsPool<T>>(world_, made) : nullptr;
}

void ArmsManager::InitPool(const std::array<int, 4>& heroes) {
  RecycleAll();
  // Recycled weapons may still be playing an exit; they go back to their pools while those pools
  // still exist.
  for (BaseArms* arms : active_) arms->FinishExit();
  active_.clear();
  MakePool(arrowPool, 200001, 10, heroes);
  MakePool(axPool, 200002, 10, heroes);
  MakePool(poisonGasPool, 200003, 10, heroes);
  MakePool(clodPool, 200004, 10, heroes);
  MakePool(sandstormPool, 200004, 3, heroes);
  MakePool(fistPool, 200005, 10, heroes);
  MakePool(airWavePool, 200005, 10, heroes);
  MakePool(blisterPool, 200007, 10, heroes);
  MakePool(swirlPool, 200007, 5, heroes);
  MakePool(batPool, 200008, 10, heroes);
  MakePool(singleBatPool, 200008, 10, heroes);
  MakePool(smokeBombPool, 200009, 3, heroes);
  MakePool(bombPool, 200006, 10, heroes);
  MakePool(dartsPool, 200009, 10, heroes);
  MakePool(shadowClonePool, 200009, 6, heroes);
  MakePool(notePool, 200010, 10, heroes);
}

void ArmsManager::List(BaseArms* arms) {
  // A second entry would step the weapon twice a frame.
  if (std::find(active_.begin(), active_.end(), arms) == active_.end()) active_.push_back(arms);
}

void ArmsManager::Update(float dt) {
  // Step may launch weapons and grow the vector, hence the fixed count and indexes instead of
  // iterators.
  const std::size_t n = active_.size();
  for (std::size_t i = 0; i < n; ++i) active_[i]->Step(dt);
  std::erase_if(active_, [](const BaseArms* arms) { return !arms->IsDrawn(); });
}

void ArmsManager::RecycleAll() {
  // A handler of a recycled weapon may launch another; a few passes take those back too.
  for (int pass = 0; pass < 4 && ShownCount() > 0; ++pass) {
    // Works on a copy, since handlers may add to active_ during the loop.
    const std::vector<BaseArms*> shown = active_;
    for (BaseArms* arms : shown) arms->Recycle();
  }
  std::erase_if(active_, [](const BaseArms* arms) { return !arms->IsDrawn(); });
}

std::size_t ArmsManager::ShownCount() const {
  return static_cast<std::size_t>(std::count_if(active_.begin(), active_.end(), [](const BaseArms* a) { return a->IsShown(); }));
}

}  // namespace Game
