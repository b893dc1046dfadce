/*
 * Turns a hero id into a newly made combat object through one switch, with a template helper that
 * passes every listed class the same arguments. The caller owns the result and must expect null.
 */
#include "units/heroes/HeroFactory.h"

#include "units/heroes/HeroArcher.h"
#include "units/heroes/HeroBatman.h"
#include "units/heroes/HeroBoxer.h"
#include "units/heroes/HeroBullWarrior.h"
#include "units/heroes/HeroMummy.h"
#include "units/heroes/HeroPharaoh.h"

namespace Game {
namespace {

// Fits only a class whose constructor takes the id first, as HeroMummy does by inheriting
// BaseHero's constructors. A class that needs the board as well, such as HeroNinja, cannot be made
// here.
template <typename T>
std::unique_ptr<BaseHero> Make(const GameClient::HeroData* data, int level, HeroManager& heroes, HeroTargets targets) {
  return std::make_unique<T>(T::kId, data, level, heroes, targets);
}

}  // namespace

std::unique_ptr<BaseHero> GetBaseHeroByID(int heroId, const GameClient::HeroData* data, int collectionLevel,
                                          HeroManager& heroes, HeroTargets targets) {
  switch (heroId) {
    case HeroArcher::kId: return Make<HeroArcher>(data, collectionLevel, heroes, targets);
    case HeroBullWarrior::kId: return Make<HeroBullWarrior>(data, collectionLevel, heroes, targets);
    case HeroMummy::kId: return Make<HeroMummy>(data, collectionLevel, heroes, targets);
    case HeroPharaoh::kId: return Make<HeroPharaoh>(data, collectionLevel, heroes, targets);
    case HeroBoxer::kId: return Make<HeroBoxer>(data, collectionLevel, heroes, targets);
    case HeroBatman::kId: return Make<HeroBatman>(data, collectionLevel, heroes, targets);
    default: return nullptr;  // a Hero row without a class of its own fights with no combat object
  }
}

}  // namespace Game
