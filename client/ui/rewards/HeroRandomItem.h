#pragma once
// Random hero pieces as a cell: the pool's background and card (a hidden hero), the amount,
// and an info button that opens the list of heroes the pool can give. The same size as a
// RewardItem cell, so lists mix the two freely.
//
//   HeroRandomItem* cell = HeroRandomItem::Create(row, reward);   // a reward of type 31 to 34
//   cell->Init(other);                                           // re-used for another pool
//
// The info button asks the client's HeroPoolService (the shop's pool dialog); without one it
// does nothing.

#include <array>
#include <string>

#include "client/rewards/Reward.h"
#include "engine/scene/Component.h"

namespace UI {
class Button;
class Image;
class Text;
}  // namespace UI

namespace GameClient {

class HeroRandomItem final : public Engine::Component {
 public:
  // Builds the cell under `parent` (named "HeroRandomItem") and initialises it with `item`.
  static HeroRandomItem* Create(Engine::GameObject* parent, const Reward& item, float scale = 1.0f);
  static bool IsRandomPiece(RewardType type);
  // The background and card of a pool: HeroPuzzleRandomC 0, HeroPuzzleRandomU 1,
  // HeroPuzzleRandomCU 3, any other 2 (the Rare pool).
  static int PoolIndex(RewardType type);

  void Init(const Reward& item);
  // Opens the hero list of `heroPoolType`.
  static void OnBtnClickDetail(RewardType heroPoolType);
  RewardType PoolType() const { return type_; }

  std::array<std::string, 4> SpBGs = {"Atlas/HeroRandom/BG_0", "Atlas/HeroRandom/BG_1", "Atlas/HeroRandom/BG_2",
                                      "Atlas/HeroRandom/BG_3"};
  std::array<std::string, 4> SpCards = {"Atlas/HeroRandom/Card_0", "Atlas/HeroRandom/Card_1",
                                        "Atlas/HeroRandom/Card_2", "Atlas/HeroRandom/Card_3"};
  UI::Image* ImgBG = nullptr;
  UI::Image* ImgCard = nullptr;
  UI::Text* TxtNum = nullptr;
  UI::Button* BtnTip = nullptr;

 private:
  RewardType type_ = RewardType::None;
  int tipListener_ = 0;  // the one tap listener of the info button, replaced by each Init
};

}  // namespace GameClient
