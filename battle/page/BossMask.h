#pragma once
// The boss warning over the board (template "UI/BossMask"): the boss's lane tinted through a
// texture made of pixels (a new one at every showing) and the boss marker over that lane. It
// grows with added rows.
//
// Parts by name: "Lane" (the tinted raw image), "Boss1" (the marker), "Boss2" (kept hidden).

#include "engine/scene/Component.h"

namespace UI {
class RawImage;
}

namespace Game {

class BossMask final : public Engine::Component {
 public:
  static constexpr const char* kTemplate = "UI/BossMask";

  // The warning on an instance of the template that the page's template holds; hidden. Null
  // (the misses logged) when a part is missing.
  static BossMask* Attach(Engine::GameObject* root);
  void Show(int lane);  // lane 1..4
  void Hide();
  void AddHeight(float h);
  int ShownLane() const { return lane_; }

 private:
  bool Bind();

  UI::RawImage* img_ = nullptr;
  Engine::GameObject* goBoss1_ = nullptr;
  Engine::GameObject* goBoss2_ = nullptr;
  int lane_ = 0;
};

}  // namespace Game
