#pragma once
// What a hero's card and detail show, as names and texts: the sprites of the frame, pattern,
// portrait and attribute, the unlock-goal line, the detail's gold figure and the levels that
// unlock each of the seven skills.
//
//   HeroCardFace::PictureOf(*row, *record, game).background    // "Atlas/HeroCardBG/Rare"
//   HeroCardFace::GoldText(16500)                              // "16.5k"

#include <string>

#include "client/rows/GameTypes.h"

namespace GameClient {

class GameModule;
class HeroData;
class HeroInfo;

namespace HeroCardFace {

inline constexpr int kSkillUnlockLevels[7] = {1, 3, 5, 7, 9, 12, 15};

struct Picture {
  std::string background;  // "Atlas/HeroCardBG/<Rarity>" or ".../UnGot"
  std::string pattern;     // "Atlas/HeroCardBG/Pattern_<...>"
  std::string hero;        // "Atlas/Hero/<id>_<rank>"; empty: no picture
  bool grey = false;       // drawn in the grey mode (not yet summoned, or not in the game yet)
};

// The card's pictures: summoned heroes (CanUse, Battle) in their rarity's frame, others in the
// grey "UnGot" frame; a hero not yet in the game shows rank 2 greyed, or nothing when its
// attribute is unknown. A portrait the hero atlas lacks is left out.
Picture PictureOf(const HeroData& data, const HeroInfo& info, const GameModule* game);
std::string RarityName(HeroRarity rarity);             // "Common", "UnCommon", "Rare"
std::string AttributeSprite(AttackAttribute attribute);  // "Atlas/Attribute/Fire"
std::string HeroSprite(int heroID, int rank);          // "Atlas/Hero/200003_4"; "" when missing
// How a locked hero is unlocked: by an event (goal below 1) or by clearing a chapter.
std::string UnlockGoalText(const HeroData& data);
// The detail's gold: above 999 in thousands with a "k" (1500 -> "1.5k", 100000 -> "100k").
std::string GoldText(int gold);
// The level that unlocks the skill at position 0..6 (15 beyond).
int SkillUnlockLevel(int position);

}  // namespace HeroCardFace
}  // namespace GameClient
