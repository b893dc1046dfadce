#pragma once
// One reward as a cell: its icon on a framed tile and its amount ("x100"). Hero pieces show
// the hero's portrait with a piece mark; random pieces a question mark on the pool's colour.
// Every layer that lists rewards (the home page's goal tips, the reward popup, the battle's
// end) builds its cells here.
//
//   RewardItem::Create(row, reward);                        // a 160 x 180 cell
//   RewardItem::CreateCell(row, reward);                    // random pieces with their pool's heroes
//   std::string icon = RewardItem::IconSprite(*reward);      // "Atlas/RewardIcon/Gold"

#include <string>

#include "client/rewards/Reward.h"

namespace Engine {
class GameObject;
}

namespace GameClient {

struct RewardItem {
  static constexpr float kWidth = 160.0f;
  static constexpr float kHeight = 180.0f;

  static Engine::GameObject* Create(Engine::GameObject* parent, const Reward& reward, float scale = 1.0f);
  // The same, except that random pieces (types 31 to 34) get the pool cell with the button to
  // its hero list (HeroRandomItem).
  static Engine::GameObject* CreateCell(Engine::GameObject* parent, const Reward& reward, float scale = 1.0f);
  // The hero a piece reward names, or 0 (a reward of another kind, or a hero reward without id).
  static int HeroIdOf(const Reward& reward);
  static std::string IconSprite(const Reward& reward);
  static std::string AmountText(const Reward& reward);
  // Rewrites the count of a cell made by Create or CreateCell (a list with its own number form).
  static void SetAmountText(Engine::GameObject* cell, const std::string& text);
};

}  // namespace GameClient
