/*
 * Once per late update, lays a centred row of effect icons over each living monster that has
 * started to move, then switches off icons left over from the update before. Slots are handed out
 * by a running index across all monsters, so one icon object may serve another monster on the next
 * update.
 */
#include "battle/page/BuffIconLayer.h"

#include <string>

#include "battle/board/view/BoardSpace.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "units/monsters/MonsterManager.h"

namespace Game {

const char* BuffIconLayer::IconName(BuffType type) {
  static const char* const kNames[kBuffTypeCount] = {"Corruption", "SlowDown", "Explode", "IceBreath", "Bleed",
                                                     "Dizzy",      "Imprison", "Curse",   "Burn",      "Freeze"};
  const int i = static_cast<int>(type);
  return i >= 0 && i < kBuffTypeCount ? kNames[i] : "Corruption";
}

// Grows the pool up to slot i. The reference points into the vector, so it holds only until a
// later call adds a slot.
BuffIconLayer::View& BuffIconLayer::Take(std::size_t i) {
  while (views_.size() <= i) {
    auto* object = Engine::GameObject::Create("BuffIcon", gameObject());
    object->AddComponent<UI::RectTransform>()->sizeDelta = {kIconSize, kIconSize};
    View v;
    v.image = object->AddComponent<UI::Image>();
    v.image->raycastTarget = false;
    views_.push_back(v);
  }
  return views_[i];
}

void BuffIconLayer::LateUpdate() {
  std::size_t n = 0;
  if (monsters_) {
    for (const MonsterBlock* m : monsters_->CurMonsters()) {
      if (!m->IsActive() || !m->IsStartMove() || m->Hp() <= 0) continue;
      int shown = 0;
      for (int t = 0; t < kBuffTypeCount; ++t) shown += m->buffController.IsShown(static_cast<BuffType>(t)) ? 1 : 0;
      if (shown == 0) continue;
      const Engine::Vec2 head = ToLayer(m->Position());
      const float top = head.y - MonsterBlock::kBodySize * m->Scale() / 2 - kIconSize / 2;
      // Centres the row: three icons of 40 start at head.x - 40 and sit at -40, 0 and +40.
      float x = head.x - (static_cast<float>(shown) - 1) * kIconSize / 2;
      for (int t = 0; t < kBuffTypeCount; ++t) {
        if (!m->buffController.IsShown(static_cast<BuffType>(t))) continue;
        View& v = Take(n++);
        // A new slot holds -1, which matches no effect, so its first use always sets a sprite.
        if (v.type != t) {
          v.type = t;
          v.image->SetSprite(std::string("Atlas/Buff/") + IconName(static_cast<BuffType>(t)));
        }
        v.image->gameObject()->SetActive(true);
        v.image->gameObject()->transform().SetLocalPosition({x, top});
        x += kIconSize;
      }
    }
  }
  // used_ still holds the previous update's count here, so it must be replaced only after this
  // loop.
  for (std::size_t i = n; i < used_ && i < views_.size(); ++i) views_[i].image->gameObject()->SetActive(false);
  used_ = n;
}

}  // namespace Game
