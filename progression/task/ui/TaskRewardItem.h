#pragma once
// One reward of a task row (the daily, challenge and newcomer tasks): a framed picture and the
// amount. The frame tells the kind: a plain one for currencies, the hero's rarity for pieces
// of a known hero, the pool's for random pieces, which also carry an info button to the
// list of heroes their pool can give.
//
//   TaskRewardItem* item = TaskRewardItem::Create(row, "RewardItem1", 84);
//   item->Init(*data.Reward1);

#include <array>
#include <string>

#include "client/rewards/Reward.h"
#include "engine/scene/Component.h"

namespace UI {
class Image;
class Text;
}  // namespace UI

namespace GameClient {

class TaskRewardItem final : public Engine::Component {
 public:
  // A square cell of `size` under `parent`, empty until Init.
  static TaskRewardItem* Create(Engine::GameObject* parent, const std::string& name, float size);

  void Init(const Reward& reward);
  // The info button: the hero list of the reward's pool.
  void OnClickBtnTip();
  RewardType Type() const { return type_; }

  // Frames: 0 items, then by rarity (1 Common, 2 UnCommon, 3 Rare).
  std::array<std::string, 4> SpBG = {"Atlas/Common/ListItem", "Atlas/HeroRandom/BG_0", "Atlas/HeroRandom/BG_1",
                                     "Atlas/HeroRandom/BG_2"};
  // The generic piece pictures of the Common, UnCommon and Rare pools.
  std::array<std::string, 3> SpHero = {"Atlas/RewardIcon/PuzzleRandomC", "Atlas/RewardIcon/PuzzleRandomU",
                                       "Atlas/RewardIcon/PuzzleRandomR"};
  UI::Image* ImgBg = nullptr;
  UI::Image* ImgIcon = nullptr;
  Engine::GameObject* ObjBtnTip = nullptr;
  UI::Text* TxtNum = nullptr;

 private:
  RewardType type_ = RewardType::None;
};

}  // namespace GameClient
