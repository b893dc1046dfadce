/*
 * Derives what a hero card displays from the hero's row and record. PictureOf combines the rarity
 * frame with a portrait checked against the atlas; the other functions format independent texts,
 * sprite paths and levels.
 */
#include "client/ui/heroes/HeroCardFace.h"

#include <cstdio>

#include "client/modules/GameModule.h"
#include "client/modules/HeroInfo.h"
#include "client/rows/HeroData.h"
#include "engine/render/Atlas.h"
#include "framework/localization/LocalizedUtil.h"

namespace GameClient::HeroCardFace {

using Framework::LocalizedUtil::T;

std::string RarityName(HeroRarity rarity) {
  switch (rarity) {
    case HeroRarity::UnCommon: return "UnCommon";
    case HeroRarity::Rare: return "Rare";
    default: return "Common";
  }
}

std::string AttributeSprite(AttackAttribute attribute) {
  const std::string name = AttackAttributeName(attribute);
  // An attribute without a usable name falls back to the Physics sprite, so the path does not end
  // in an empty name.
  return "Atlas/Attribute/" + (name.empty() || name == "UnKnown" ? std::string("Physics") : name);
}

std::string HeroSprite(int heroID, int rank) {
  const std::string name = std::to_string(heroID) + "_" + std::to_string(rank);
  auto atlas = Engine::Sprites::GetAtlas("Atlas/Hero");
  // A missing atlas and a missing sprite both give the empty string, which Picture treats as no
  // portrait.
  return atlas && atlas->HasSprite(name) ? "Atlas/Hero/" + name : std::string();
}

Picture PictureOf(const HeroData& data, const HeroInfo& info, const GameModule* game) {
  Picture picture;
  const bool summoned = info.State == HeroState::CanUse || info.State == HeroState::Battle;
  // A hero not yet open gets the "UnGot" frame even if its record says it is summoned.
  const std::string frame = summoned && !data.IsNotOpen ? RarityName(data.rarity) : "UnGot";
  picture.background = "Atlas/HeroCardBG/" + frame;
  picture.pattern = "Atlas/HeroCardBG/Pattern_" + frame;
  if (data.IsNotOpen) {
    if (data.attribute != AttackAttribute::UnKnown) picture.hero = HeroSprite(data.ID, 2);
    picture.grey = true;
    return picture;
  }
  // Without a game module to ask for the evolution rank, rank 2 is shown.
  picture.hero = HeroSprite(data.ID, game ? game->GetHeroEvolutionRank(data) : 2);
  picture.grey = !summoned;
  return picture;
}

std::string UnlockGoalText(const HeroData& data) {
  if (data.UnlockGoal <= 0) return T("UI_HERO_UNLOCK_GOAL_ACTIVITY");
  return T("UI_HERO_UNLOCK_GOAL_CHAPTER", data.UnlockGoal);
}

std::string GoldText(int gold) {
  if (gold <= 999) return std::to_string(gold);
  char text[32];
  // %g drops trailing zeros and keeps six significant digits: 16500 gives "16.5", 100000 gives
  // "100" and 1234567 gives "1234.57".
  std::snprintf(text, sizeof text, "%g", gold / 1000.0);
  return std::string(text) + "k";
}

int SkillUnlockLevel(int position) {
  // Positions below 0 take the first skill's level, which is 1.
  if (position < 0) return kSkillUnlockLevels[0];
  return position < 7 ? kSkillUnlockLevels[position] : kSkillUnlockLevels[6];
}

}  // namespace GameClient::HeroCardFace
