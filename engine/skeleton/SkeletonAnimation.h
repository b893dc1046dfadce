#pragma once
// A skeleton drawn on a canvas: the picture of a board block, a hero portrait, a box.
//
//   auto* pic = object->AddComponent<Engine::SkeletonAnimation>();
//   pic->SetSkeleton("Hero/200003");          // resources/Hero/200003.json
//   pic->SetSkin("4");                        // a block's skin is its level
//   pic->SetAnimation("attack", false, [] { /* done */ });
//   pic->ClearTracks();                       // rest pose, nothing playing
//
// The picture box of the skeleton is fitted to the object's rectangle (centred on it). Time is
// the scaled clock unless useUnscaledTime; Advance drives it by hand in tests. A looping
// animation calls its completion at the end of every cycle, a one-shot once, after which the
// last pose holds. Starting another animation drops the previous callback uncalled.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class SkeletonAnimation : public UI::Graphic {
 public:
  bool useUnscaledTime = false;
  float timeScale = 1.0f;

  // Loads the skeleton at a resource path; false (logged) when it cannot, leaving nothing shown.
  bool SetSkeleton(const std::string& path);
  void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
  const SkeletonData* Data() const { return data_.get(); }
  void SetSkin(const std::string& skin);
  const std::string& Skin() const { return skin_; }

  // False when the skeleton has no animation of that name (nothing changes then).
  bool SetAnimation(const std::string& name, bool loop, std::function<void()> onComplete = {});
  void ClearTracks();
  const std::string& CurrentAnimation() const { return clipName_; }
  bool IsPlaying() const { return clip_ != nullptr && (loop_ || time_ < clip_->duration); }
  float TrackTime() const { return time_; }

  void Advance(float seconds);
  void Update() override;
  void Draw(UI::DrawArgs& args) override;
  Vec2 PreferredSize() const override;

  // The current pose's bone matrices in picture-box units; for tests and effects anchoring.
  const std::vector<Affine2>& BoneMatrices() const { return world_; }
  // The sprite each slot shows under the current skin (null: hidden or missing).
  const std::vector<std::shared_ptr<const Sprite>>& SlotSprites() const { return sprites_; }

 private:
  void ResolveSprites();
  void Pose();

  std::shared_ptr<const SkeletonData> data_;
  std::string skin_ = "default";
  const SkeletonClip* clip_ = nullptr;
  std::string clipName_;
  bool loop_ = false;
  float time_ = 0;
  std::function<void()> onComplete_;
  std::vector<std::shared_ptr<const Sprite>> sprites_;
  std::vector<BonePose> pose_;
  std::vector<Affine2> world_;
};

}  // namespace Engine
