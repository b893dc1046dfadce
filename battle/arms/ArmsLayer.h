#pragma once
// The heroes' weapons on screen: each frame, the pictures of every shown weapon (atlas
// "Atlas/Arms", sprite "<Name>_<tier>"), placed from the weapon models in the monster layer's
// frame. Picture objects are pooled: a frame allocates nothing once enough exist.

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "units/arms/BaseArms.h"

namespace UI {
class Image;
}

namespace Game {

class ArmsManager;

class ArmsLayer final : public Engine::Component {
 public:
  void Bind(ArmsManager& arms) { arms_ = &arms; }
  void LateUpdate() override;
  void OnDestroy() override { arms_ = nullptr; }
  std::size_t Shown() const { return used_; }
  // The display size of a sprite family (its SVG's size).
  static Engine::Vec2 PictureSize(const std::string& name);

 private:
  struct View {
    UI::Image* image = nullptr;
    std::string sprite;
  };
  View& Take(std::size_t i);

  ArmsManager* arms_ = nullptr;
  std::vector<View> views_;
  std::vector<ArmsPicture> pictures_;
  std::size_t used_ = 0;
};

}  // namespace Game
