/*
 * Plays keyframed clips on a skeleton and draws its slots as textured quads inside the object's
 * rectangle. Update feeds the chosen clock to Advance, which moves the track time, and Pose turns
 * clip and time into one matrix per bone. Draw combines those matrices with the sprites that
 * ResolveSprites picked for the current skin. A change of skeleton, clip or time must be followed
 * by Pose, or Draw keeps using the old matrices.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include <cmath>

#include "engine/render/Atlas.h"
#include "engine/render/Color.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

bool SkeletonAnimation::SetSkeleton(const std::string& path) {
  auto data = SkeletonData::Load(path);
  SetSkeletonData(data);
  return data != nullptr;
}

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
  // clip_ points into the old data, which this assignment may free, so it is reset before Pose
  // samples again. skin_ is kept and applies to the new skeleton.
  data_ = std::move(data);
  clip_ = nullptr;
  clipName_.clear();
  onComplete_ = nullptr;
  time_ = 0;
  ResolveSprites();
  Pose();
}

void SkeletonAnimation::SetSkin(const std::string& skin) {
  skin_ = skin;
  ResolveSprites();
}

void SkeletonAnimation::ResolveSprites() {
  sprites_.clear();
  if (!data_) return;
  for (size_t i = 0; i < data_->Slots().size(); ++i) {
    const std::string path = data_->AttachmentFor(i, skin_);
    // A slot without a path still gets a null entry, because Draw pairs sprites with slots by
    // index.
    sprites_.push_back(path.empty() ? nullptr : Sprites::Load(path));
  }
}

bool SkeletonAnimation::SetAnimation(const std::string& name, bool loop, std::function<void()> onComplete) {
  if (!data_) return false;
  const SkeletonClip* clip = data_->FindClip(name);
  if (!clip) return false;
  clip_ = clip;
  clipName_ = name;
  loop_ = loop;
  time_ = 0;
  onComplete_ = std::move(onComplete);
  Pose();
  return true;
}

void SkeletonAnimation::ClearTracks() {
  clip_ = nullptr;
  clipName_.clear();
  onComplete_ = nullptr;
  time_ = 0;
  Pose();
}

void SkeletonAnimation::Advance(float seconds) {
  if (!clip_ || seconds <= 0) return;
  const float duration = clip_->duration;
  if (!loop_ && time_ >= duration) return;
  time_ += seconds * timeScale;
  int completions = 0;
  if (duration <= 0) {
    completions = 1;
    time_ = 0;
  } else if (loop_) {
    // With a duration of 0.5, a time of 0.25 and a scaled step of 1.0, the time 1.25 wraps to 0.25
    // and counts two completions.
    while (time_ >= duration) {
      time_ -= duration;
      ++completions;
    }
  } else if (time_ >= duration) {
    time_ = duration;
    completions = 1;
  }
  Pose();
  if (completions > 0 && onComplete_) {
    // The callback may start another animation; keep ours alive while it runs.
    auto callback = onComplete_;
    // Cleared before the call, so that a completion registered by a SetAnimation inside the
    // callback is not wiped.
    if (!loop_) onComplete_ = nullptr;
    for (int i = 0; i < completions; ++i) callback();
  }
}

void SkeletonAnimation::Update() { Advance(useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()); }

void SkeletonAnimation::Pose() {
  if (!data_) {
    world_.clear();
    return;
  }
  data_->Sample(clip_, time_, pose_);
  data_->ComputeWorld(pose_, world_);
}

Vec2 SkeletonAnimation::PreferredSize() const { return data_ ? data_->Size() : Vec2{}; }

void SkeletonAnimation::Draw(UI::DrawArgs& args) {
  if (!data_) return;
  const Rect r = rectTransform().LocalRect();
  const Vec2 size = data_->Size();
  if (r.w <= 0 || r.h <= 0 || size.x <= 0 || size.y <= 0) return;
  Color tint = FadeAlpha(DrawColor(), args.alpha);
  if (tint.a == 0) return;
  // Applied right to left: centre the picture on the origin, stretch it to the rectangle and move
  // it to its centre, then go to world space. A 148 x 148 picture in a 296 x 148 rectangle is
  // scaled by 2 across and 1 down.
  const Affine2 box = transform().LocalToWorld() *
                      Affine2::FromTRS(r.Center(), 0, {r.w / size.x, r.h / size.y}) *
                      Affine2::FromTRS({-size.x / 2, -size.y / 2}, 0, {1, 1});
  const Rect part{0, 0, size.x, size.y};
  for (size_t i = 0; i < sprites_.size() && i < data_->Slots().size(); ++i) {
    const auto& sprite = sprites_[i];
    if (!sprite) continue;
    const Affine2 m = box * world_[static_cast<size_t>(data_->Slots()[i].bone)];
    const SDL_FRect src{static_cast<float>(sprite->rect.x), static_cast<float>(sprite->rect.y),
                        static_cast<float>(sprite->rect.w), static_cast<float>(sprite->rect.h)};
    // Parts smaller than the box (block frames, icons) are centred in it.
    const Rect place = sprite->width > 0 && (sprite->width != size.x || sprite->height != size.y)
                           ? Rect{(size.x - sprite->width) / 2, (size.y - sprite->height) / 2, sprite->width, sprite->height}
                           : part;
    auto corners = Corners(m, place);
    args.context.DrawQuad(sprite->PageFor(IsGrey()), src, corners.data(), tint, /*kept=*/true);
  }
}

}  // namespace Engine
