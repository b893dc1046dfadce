#pragma once
// Free hero combat objects by hero id. The pool owns every object it made; Pop enables one,
// Push disables it and keeps it for the next block of that hero.

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Game {

class BaseHero;

class HeroPool {
 public:
  using Factory = std::function<std::unique_ptr<BaseHero>(int heroId)>;
  HeroPool();
  ~HeroPool();
  HeroPool(const HeroPool&) = delete;
  HeroPool& operator=(const HeroPool&) = delete;

  void SetFactory(Factory factory) { factory_ = std::move(factory); }
  // The first free object of the id (enabled), or a new one; nullptr for an id the factory
  // does not know.
  BaseHero* Pop(int heroId);
  void Push(BaseHero* hero);
  void Clear();
  std::size_t FreeCount(int heroId) const;
  std::size_t Made() const { return all_.size(); }

 private:
  Factory factory_;
  std::vector<std::unique_ptr<BaseHero>> all_;
  std::map<int, std::vector<BaseHero*>> heros_;
};

}  // namespace Game
