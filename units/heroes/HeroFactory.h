#pragma once
// The combat object of a hero id: the hero's own class where it has one, else the base with
// its plain hit. Each class starts with its own values (the Archer one arrow, looking up).

#include <memory>

#include "units/heroes/BaseHero.h"

namespace Game {

std::unique_ptr<BaseHero> GetBaseHeroByID(int heroId, const GameClient::HeroData* data, int collectionLevel,
                                          HeroManager& heroes, HeroTargets targets);

}  // namespace Game
