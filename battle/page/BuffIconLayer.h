#pragma once
// The effect icons over the monsters: one small icon (atlas "Atlas/Buff", sprite by effect
// name) per effect type running on a monster, in a row above its head. Icon objects are
// pooled.

#include <vector>

#include "engine/scene/Component.h"
#include "units/monsters/buffs/BuffType.h"

namespace UI {
class Image;
}

namespace Game {

class MonsterManager;

class BuffIconLayer final : public Engine::Component {
 public:
  static constexpr float kIconSize = 40;
  static const char* IconName(BuffType type);

  void Bind(MonsterManager& monsters) { monsters_ = &monsters; }
  void LateUpdate() override;
  void OnDestroy() override { monsters_ = nullptr; }
  std::size_t Shown() const { return used_; }

 private:
  struct View {
    UI::Image* image = nullptr;
    int type = -1;
  };
  View& Take(std::size_t i);

  MonsterManager* monsters_ = nullptr;
  std::vector<View> views_;
  std::size_t used_ = 0;
};

}  // namespace Game
