/*
 * Builds one reward cell from factory elements and fills it from a Reward. Create makes the
 * background, icon, amount text and hidden info button once; Init can then run repeatedly on the
 * same cell, as it sets sprites, amount and button state afresh on each call. Init also stores the
 * reward's type, which the info button's click reads, so the click follows the latest reward
 * shown.
 */
#include "progression/task/ui/TaskRewardItem.h"

#include <algorithm>

#include "client/core/Client.h"
#include "client/modules/GameModule.h"
#include "client/ui/rewards/HeroRandomItem.h"
#include "client/ui/rewards/RewardItem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace GameClient {

namespace {

namespace F = UI::Factory;

// The rarity of a known hero's row (1 to 3), 1 when the hero is not in the table.
int RarityOf(int heroId) {
  GameModule* game = Client::Need<GameModule>();
  const HeroData* hero = game ? game->GetHeroData(heroId) : nullptr;
  // The clamp keeps the result a valid index into SpBG and never 0, which is the plain frame of
  // rewards that are not hero pieces.
  return hero ? std::clamp(static_cast<int>(hero->rarity), 1, 3) : 1;
}

}  // namespace

TaskRewardItem* TaskRewardItem::Create(Engine::GameObject* parent, const std::string& name, float size) {
  Engine::GameObject* cell = F::Element(name, parent, {size, size});
  auto* item = cell->AddComponent<TaskRewardItem>();
  item->ImgBg = F::AddImage(F::Stretched("ImgBg", cell, 0), item->SpBG[0], UI::Image::Type::Sliced);
  item->ImgBg->raycastTarget = false;
  item->ImgIcon = F::AddImage(F::Stretched("ImgIcon", cell, size * 0.12f), item->SpBG[0]);
  item->ImgIcon->preserveAspect = true;
  item->ImgIcon->raycastTarget = false;
  Engine::GameObject* number = F::Element("TxtNum", cell, {size * 1.3f, size * 0.4f});
  number->GetComponent<UI::RectTransform>()->anchoredPosition = {0, size * 0.38f};
  item->TxtNum = F::AddText(number, "", static_cast<int>(size * 0.3f), Engine::Palette::TextLight);
  item->TxtNum->outlineWidth = 3;
  item->TxtNum->raycastTarget = false;
  item->ObjBtnTip = F::Element("ObjBtnTip", cell, {size * 0.5f, size * 0.5f});
  item->ObjBtnTip->GetComponent<UI::RectTransform>()->anchoredPosition = {size * 0.42f, -size * 0.42f};
  F::AddImage(item->ObjBtnTip, "Atlas/HeroRandom/Info");
  item->ObjBtnTip->AddComponent<UI::Button>()->onClick.AddListener([item] { item->OnClickBtnTip(); });
  item->ObjBtnTip->SetActive(false);
  return item;
}

void TaskRewardItem::Init(const Reward& reward) {
  type_ = reward.Type;
  TxtNum->text = RewardItem::AmountText(reward);
  int frame = 0;
  std::string picture;
  switch (reward.Type) {
    case RewardType::HeroPuzzle: {
      const int hero = RewardItem::HeroIdOf(reward);
      frame = RarityOf(hero);
      picture = RewardItem::IconSprite(reward);
      break;
    }
    case RewardType::HeroPuzzleRandomC: frame = 1, picture = SpHero[0]; break;
    // The CU pool shares the frame and picture of the U pool. SpHero has no entry for plain items,
    // so its index runs one behind SpBG's: frame 2 goes with SpHero[1].
    case RewardType::HeroPuzzleRandomCU:
    case RewardType::HeroPuzzleRandomU: frame = 2, picture = SpHero[1]; break;
    case RewardType::HeroPuzzleRandomR: frame = 3, picture = SpHero[2]; break;
    // Currencies, points and anything else: the plain frame and the kind's icon.
    default: picture = RewardItem::IconSprite(reward); break;
  }
  ImgBg->SetSprite(SpBG[static_cast<std::size_t>(frame)]);
  // Only the plain frame is drawn sliced. The type is set on each call because a cell that showed
  // a currency may be given a hero piece next.
  ImgBg->type = frame == 0 ? UI::Image::Type::Sliced : UI::Image::Type::Simple;
  ImgIcon->SetSprite(picture);
  if (ObjBtnTip) ObjBtnTip->SetActive(HeroRandomItem::IsRandomPiece(reward.Type));
}

void TaskRewardItem::OnClickBtnTip() {
  if (HeroRandomItem::IsRandomPiece(type_)) HeroRandomItem::OnBtnClickDetail(type_);
}

}  // namespace GameClient
