#pragma once
// The combat objects of the heroes whose weapons steer themselves or act on the board: the
// Bomb Man, the Murloc, the Ninja and the Death Rock.

#include <memory>

#include "units/heroes/BaseHero.h"

namespace Game {

class HeroBoard;

// The hero of `heroId`, or none for an id of another hero.
std::unique_ptr<BaseHero> MakeGuidedHero(int heroId, const GameClient::HeroData* data, int collectionLevel,
                                         HeroManager& heroes, const HeroTargets& targets, HeroBoard& board);

}  // namespace Game
