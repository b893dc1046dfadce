#pragma once
// The heroes' weapons on screen: each frame, the pictures of every shown or leaving weapon
// (atlas "Atlas/Arms", sprite "<Name>_<tier>", or a skeleton such as "Arms/SingleBat"), placed
// from the weapon models in the monster layer's frame. Picture objects are pooled: a frame
// allocates nothing once enough exist. A skeleton stays with its weapon's launch, so its clip
// runs on from where the weapon asked for it, on the battle clock.

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "units/arms/BaseArms.h"

namespace Engine {
class SkeletonAnimation;
}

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
  // Sprites and skeletons shown this frame.
  std::size_t Shown() const { return used_ + rigsUsed_; }
  std::size_t SkeletonsShown() const { return rigsUsed_; }
  // The display size of a sprite family (its SVG's size).
  static Engine::Vec2 PictureSize(const std::string& name);

 private:
  struct View {
    UI::Image* image = nullptr;
    std::string sprite;
  };
  // A skeleton picture: the k-th of one launch of a weapon; free while `arms` is null.
  struct Rig {
    Engine::SkeletonAnimation* skeleton = nullptr;
    const BaseArms* arms = nullptr;
    std::uint32_t launch = 0;
    int k = 0;
    bool seen = false;
  };
  View& Take(std::size_t i);
  void ShowSprite(std::size_t i, const ArmsPicture& p);
  void ShowSkeleton(const BaseArms& arms, int k, const ArmsPicture& p);

  ArmsManager* arms_ = nullptr;
  std::vector<View> views_;
  std::vector<Rig> rigs_;
  std::vector<ArmsPicture> pictures_;
  std::size_t used_ = 0;
  std::size_t rigsUsed_ = 0;
};

}  // namespace Game
