/*
 * Maps a hero id to a freshly built combat object that the caller owns. All four classes here take
 * the board besides the usual hero arguments. Any other id yields a null pointer, so the result
 * has to be checked before use.
 */
#include "units/heroes/GuidedHeroes.h"

#include "units/heroes/HeroBombMan.h"
#include "units/heroes/HeroDeathRock.h"
#include "units/heroes/HeroMurloc.h"
#include "units/heroes/HeroNinja.h"

namespace Game {

std::unique_ptr<BaseHero> MakeGuidedHero(int heroId, const GameClient::HeroData* data, int collectionLevel,
                                         HeroManager& heroes, const HeroTargets& targets, HeroBoard& board) {
  switch (heroId) {
    case HeroBombMan::kId: return std::make_unique<HeroBombMan>(data, collectionLevel, heroes, targets, board);
    case HeroMurloc::kId: return std::make_unique<HeroMurloc>(data, collectionLevel, heroes, targets, board);
    case HeroNinja::kId: return std::make_unique<HeroNinja>(data, collectionLevel, heroes, targets, board);
    case HeroDeathRock::kId: return std::make_unique<HeroDeathRock>(data, collectionLevel, heroes, targets, board);
    default: return nullptr;
  }
}

}  // namespace Game
