/*
 * Shows a reward list as a centred row of cells and rebuilds it only when its content changes.
 * Build adds a Shown component that remembers a text key of the last list; Draw compares the new
 * key with it and, on a difference, drops the old cells and creates new ones. Draw therefore works
 * only on a row made by Build.
 */
#include "menu/shop/ui/OfferGoods.h"

#include <string>

#include "client/ui/rewards/RewardItem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "menu/shop/ShopRules.h"
#include "menu/shop/ui/ShopWidgets.h"

namespace GameClient::OfferGoods {

namespace {

// What the row shows now, so an unchanged redraw keeps its cells.
struct Shown final : Engine::Component {
  std::string key;
};

std::string KeyOf(const RewardList& rewards) {
  std::string key;
  for (const RewardPtr& reward : rewards) {
    // Type, amount and hero id are what tell one cell from another here. Order counts too, so the
    // same rewards rearranged rebuild the row.
    key += std::to_string(static_cast<int>(reward->Type)) + ":" + std::to_string(reward->Num) + ":" +
           std::to_string(RewardItem::HeroIdOf(*reward)) + ";";
  }
  return key;
}

}  // namespace

Engine::GameObject* Build(Engine::GameObject* banner, float x, float y, float w, float h) {
  Engine::GameObject* row = ShopUi::Box(banner, "Goods", x, y, w, h);
  auto* layout = row->AddComponent<UI::HorizontalLayoutGroup>();
  layout->spacing = kSpacing;
  layout->childAlignment = UI::ChildAlignment::MiddleCenter;
  row->AddComponent<Shown>();
  return row;
}

void Draw(Engine::GameObject* row, const RewardList& rewards) {
  auto* shown = row ? row->GetComponent<Shown>() : nullptr;
  if (!shown) return;
  const std::string key = KeyOf(rewards);
  // A fresh row has an empty key, which equals that of an empty list, so drawing no rewards on it
  // does nothing.
  if (key == shown->key) return;
  shown->key = key;
  // Destroying is deferred to the frame's end: the old cells leave the layout at once.
  for (int i = row->ChildCount() - 1; i >= 0; --i) {
    Engine::GameObject* old = row->GetChild(i);
    old->SetActive(false);
    Engine::GameObject::Destroy(old);
  }
  for (const RewardPtr& reward : rewards) {
    Engine::GameObject* cell = RewardItem::CreateCell(row, *reward, kCellScale);
    RewardItem::SetAmountText(cell, "x" + ShopRules::CountText(reward->Num));
  }
}

}  // namespace GameClient::OfferGoods
