/*
 * Builds and refreshes a cell for random hero pieces. Create lays out the background, card, amount
 * and info button, scaled alike, then hands over to Init, which picks the sprites by pool and
 * rewires the button. Init can be called again to show another reward in the same cell.
 */
#include "client/ui/rewards/HeroRandomItem.h"

#include "client/core/Client.h"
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

// Returns the object it places, so that placing can be nested inside the calls that build an
// element. The object must have a RectTransform.
Engine::GameObject* At(Engine::GameObject* object, Engine::Vec2 centre) {
  object->GetComponent<UI::RectTransform>()->anchoredPosition = centre;
  return object;
}

}  // namespace

bool HeroRandomItem::IsRandomPiece(RewardType type) {
  return type == RewardType::HeroPuzzleRandomCU || type == RewardType::HeroPuzzleRandomC ||
         type == RewardType::HeroPuzzleRandomU || type == RewardType::HeroPuzzleRandomR;
}

// The result indexes both SpBGs and SpCards, so it must stay within 0 to 3.
int HeroRandomItem::PoolIndex(RewardType type) {
  switch (type) {
    case RewardType::HeroPuzzleRandomC: return 0;
    case RewardType::HeroPuzzleRandomU: return 1;
    case RewardType::HeroPuzzleRandomCU: return 3;
    default: return 2;
  }
}

HeroRandomItem* HeroRandomItem::Create(Engine::GameObject* parent, const Reward& item, float scale) {
  Engine::GameObject* cell = F::Element("HeroRandomItem", parent, {RewardItem::kWidth * scale, RewardItem::kHeight * scale});
  auto* widget = cell->AddComponent<HeroRandomItem>();
  // The first sprites are placeholders, replaced when Init runs at the end.
  widget->ImgBG = F::AddImage(F::Stretched("ImgBG", cell, 0), widget->SpBGs[0]);
  widget->ImgBG->raycastTarget = false;
  widget->ImgCard = F::AddImage(At(F::Element("ImgCard", cell, {112 * scale, 112 * scale}), {0, -18 * scale}),
                                widget->SpCards[0]);
  widget->ImgCard->preserveAspect = true;
  widget->ImgCard->raycastTarget = false;
  Engine::GameObject* label = At(F::Element("TxtNum", cell, {RewardItem::kWidth * scale, 50 * scale}), {0, 60 * scale});
  // The font size is cut to a whole number: at scale 0.7, 25.2 becomes 25.
  widget->TxtNum = F::AddText(label, "", static_cast<int>(36 * scale), Engine::Palette::TextLight);
  widget->TxtNum->outlineWidth = 3;
  widget->TxtNum->raycastTarget = false;
  // In the top right corner, over the card's edge: big enough for a finger at full scale.
  Engine::GameObject* tip = At(F::Element("BtnTip", cell, {64 * scale, 64 * scale}), {54 * scale, -64 * scale});
  F::AddImage(tip, "Atlas/HeroRandom/Info");
  widget->BtnTip = tip->AddComponent<UI::Button>();
  // Must come last, because Init uses the images, label and button through the pointers set above.
  widget->Init(item);
  return widget;
}

void HeroRandomItem::Init(const Reward& item) {
  type_ = item.Type;
  const int index = PoolIndex(type_);
  ImgBG->SetSprite(SpBGs[static_cast<std::size_t>(index)]);
  ImgCard->SetSprite(SpCards[static_cast<std::size_t>(index)]);
  TxtNum->text = RewardItem::AmountText(item);
  // A cell initialised again opens one list, for its new pool.
  if (tipListener_) BtnTip->onClick.RemoveListener(tipListener_);
  // The listener captures a copy of the type and not the widget, so a tap does not touch the
  // cell's members.
  const RewardType pool = type_;
  tipListener_ = BtnTip->onClick.AddListener([pool] { OnBtnClickDetail(pool); });
}

void HeroRandomItem::OnBtnClickDetail(RewardType heroPoolType) {
  Client* client = Client::Ins();
  // Tolerates a missing client as well as a missing service; in both cases the tap has no effect.
  if (HeroPoolService* pools = client ? client->Services.heroPools : nullptr) pools->ShowHeroPool(heroPoolType);
}

}  // namespace GameClient
