#pragma once
// The combat object of a hero id: the hero's own class, or none for an id without one (its
// blocks merge and move but never attack). Each class starts with its own values (the Archer
// one arrow, looking up). The board-guided heroes come from MakeGuidedHero.

#include <memory>

#include "units/heroes/BaseHero.h"

namespace Game {

std::unique_ptr<BaseHero> GetBaseHeroByID(int heroId, const GameClient::HeroData* data, int collectionLevel,
                                          HeroManager& heroes, HeroTargets targets);

}  // namespace Game
