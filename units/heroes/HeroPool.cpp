/*
 * Hands out hero objects by id, reusing the one that has been free longest before asking the
 * factory for another.
 */
#include "units/heroes/HeroPool.h"

#include "units/heroes/BaseHero.h"

namespace Game {

// Defined here, where BaseHero is complete, because destroying all_ deletes heroes.
HeroPool::HeroPool() = default;
HeroPool::~HeroPool() = default;

BaseHero* HeroPool::Pop(int heroId) {
  auto it = heros_.find(heroId);
  if (it != heros_.end() && !it->second.empty()) {
    BaseHero* hero = it->second.front();
    it->second.erase(it->second.begin());
    hero->OnEnable();
    return hero;
  }
  if (!factory_) return nullptr;
  std::unique_ptr<BaseHero> made = factory_(heroId);
  if (!made) return nullptr;
  BaseHero* hero = made.get();
  all_.push_back(std::move(made));
  hero->OnEnable();
  return hero;
}

// Push a hero once per Pop: a second push would list it twice, and two callers would share one
// object.
void HeroPool::Push(BaseHero* hero) {
  if (!hero) return;
  hero->OnDisable();
  heros_[hero->heroID()].push_back(hero);
}

// Destroys heroes still in use too, so pointers from Pop end here.
void HeroPool::Clear() {
  heros_.clear();
  all_.clear();
}

std::size_t HeroPool::FreeCount(int heroId) const {
  auto it = heros_.find(heroId);
  return it == heros_.end() ? 0 : it->second.size();
}

}  // namespace Game
