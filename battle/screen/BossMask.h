#pragma once
// The boss warning over the board: a lane of the board tinted from a texture made of pixels
// (a new one at every showing), and the boss marker over that lane. It grows with added rows.

#include "engine/scene/Component.h"

namespace UI {
class RawImage;
}

namespace Game {

class BossMask final : public Engine::Component {
 public:
  // Builds the tinted image and the marker under this object (sized 960 wide by the board).
  void Build();
  void Show(int lane);  // lane 1..4
  void Hide();
  void AddHeight(float h);
  int ShownLane() const { return lane_; }

 private:
  UI::RawImage* img_ = nullptr;
  Engine::GameObject* goBoss1_ = nullptr;
  int lane_ = 0;
};

}  // namespace Game
