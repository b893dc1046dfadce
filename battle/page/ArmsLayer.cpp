/*
 * Redraws the weapons in LateUpdate: each active weapon that is drawn lists its pictures, and each
 * picture goes to a pooled image or a pooled skeleton. Images have no identity, so slot i takes
 * the frame's i-th sprite, whichever weapon it belongs to. Skeletons are matched to their weapon
 * instead, because switching them about would restart their clips. What a frame doesn't claim is
 * hidden at its end and kept for reuse.
 */
#include "battle/page/ArmsLayer.h"

#include <algorithm>
#include <map>

#include "battle/board/view/BoardSpace.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "units/arms/ArmsManager.h"

namespace Game {

Engine::Vec2 ArmsLayer::PictureSize(const std::string& name) {
  static const std::map<std::string, Engine::Vec2, std::less<>> sizes = {
      {"Arrow", {36, 110}},     {"Clod", {72, 72}},         {"Ax", {90, 150}},        {"Bat", {110, 90}},
      {"AirWave", {140, 70}},   {"Fist", {110, 110}},       {"PoisonGas", {280, 220}},
      {"Blister", {70, 70}},    {"Sandstorm", {148, 148}},  {"Swirl", {148, 148}},    {"SmokeBomb", {296, 296}},
  };
  auto it = sizes.find(name);
  return it == sizes.end() ? Engine::Vec2{100, 100} : it->second;
}

// Grows the pool up to slot i. The reference holds only until the next growth, which may move the
// vector's elements.
ArmsLayer::View& ArmsLayer::Take(std::size_t i) {
  while (views_.size() <= i) {
    auto* object = Engine::GameObject::Create("Arms", gameObject());
    object->AddComponent<UI::RectTransform>();
    View v;
    v.image = object->AddComponent<UI::Image>();
    v.image->raycastTarget = false;
    views_.push_back(v);
  }
  return views_[i];
}

namespace {

void Place(Engine::GameObject& object, const ArmsPicture& p) {
  object.SetActive(true);
  Engine::Transform& t = object.transform();
  t.SetLocalPosition(ToLayer({p.position.x, p.position.y}));
  t.SetLocalRotation(-p.rotation);  // counter-clockwise in the board plane, clockwise on screen
  t.SetLocalScale({p.scale, p.scale});
}

// The clamp comes first because converting an out-of-range float to a byte is undefined. The
// fraction is cut off: 0.5 gives 127.
std::uint8_t Channel(float f) { return static_cast<std::uint8_t>(255 * std::clamp(f, 0.0f, 1.0f)); }

void Tint(UI::Graphic& graphic, const ArmsPicture& p) {
  const std::uint8_t grey = Channel(p.shade);
  graphic.color = {grey, grey, grey, Channel(p.alpha)};
}

}  // namespace

void ArmsLayer::ShowSprite(std::size_t i, const ArmsPicture& p) {
  View& v = Take(i);
  if (v.sprite != p.sprite) {
    v.sprite = p.sprite;
    v.image->SetSprite("Atlas/Arms/" + p.sprite);
    // The tier is cut at the last underscore, so "Arrow_2" is sized as "Arrow". A name without one
    // is used whole.
    const std::string family = p.sprite.substr(0, p.sprite.rfind('_'));
    v.image->gameObject()->GetComponent<UI::RectTransform>()->sizeDelta = PictureSize(family);
  }
  Place(*v.image->gameObject(), p);
  Tint(*v.image, p);
}

void ArmsLayer::ShowSkeleton(const BaseArms& arms, int k, const ArmsPicture& p) {
  // The launch serial is part of the match, so a weapon launched again starts its clip afresh
  // instead of taking over the old launch's rig.
  auto same = [&](const Rig& r) { return r.arms == &arms && r.launch == arms.LaunchSerial() && r.k == k; };
  auto it = std::find_if(rigs_.begin(), rigs_.end(), same);
  if (it == rigs_.end()) {
    it = std::find_if(rigs_.begin(), rigs_.end(), [](const Rig& r) { return r.arms == nullptr; });
    if (it == rigs_.end()) {
      auto* object = Engine::GameObject::Create("ArmsSkeleton", gameObject());
      object->AddComponent<UI::RectTransform>();
      Rig rig;
      rig.skeleton = object->AddComponent<Engine::SkeletonAnimation>();
      rig.skeleton->raycastTarget = false;
      rigs_.push_back(rig);
      // The iterator is taken again because push_back may have moved the rigs.
      it = rigs_.end() - 1;
    }
    it->arms = &arms;
    it->launch = arms.LaunchSerial();
    it->k = k;
    Engine::SkeletonAnimation& s = *it->skeleton;
    if (!s.Data() || s.Data()->Name() != p.skeleton) s.SetSkeleton(p.skeleton);  // a missing one is logged once
    if (s.Data()) s.gameObject()->GetComponent<UI::RectTransform>()->sizeDelta = s.Data()->Size();
    s.SetSkin(p.skin);
    s.SetAnimation(p.clip, true);
    // A newly claimed rig is moved on to the weapon's own clip time, so it doesn't begin at the
    // clip's first frame when the weapon is already further on.
    s.Advance(p.clipTime);
  }
  it->seen = true;
  Engine::SkeletonAnimation& s = *it->skeleton;
  if (s.Skin() != p.skin) s.SetSkin(p.skin);
  // Setting the clip only on a change lets a running one continue. Advance is skipped when the new
  // clip can't be set.
  if (s.CurrentAnimation() != p.clip && s.SetAnimation(p.clip, true)) s.Advance(p.clipTime);
  Place(*s.gameObject(), p);
  Tint(s, p);
}

void ArmsLayer::LateUpdate() {
  for (Rig& r : rigs_) r.seen = false;
  std::size_t sprites = 0;
  if (arms_) {
    for (const BaseArms* arms : arms_->Active()) {
      if (!arms->IsDrawn()) continue;
      pictures_.clear();
      arms->Pictures(pictures_);
      // Counts this weapon's skeletons only, so sprites between them don't shift the index.
      // Pictures must list them in a steady order for the rigs to match from frame to frame.
      int k = 0;
      for (const ArmsPicture& p : pictures_) {
        if (p.skeleton.empty()) {
          ShowSprite(sprites++, p);
        } else {
          ShowSkeleton(*arms, k++, p);
        }
      }
    }
  }
  // Hides just the slots used last frame but not now: after 5 sprites, a frame with 3 hides slots
  // 3 and 4.
  for (std::size_t i = sprites; i < used_ && i < views_.size(); ++i) views_[i].image->gameObject()->SetActive(false);
  used_ = sprites;
  rigsUsed_ = 0;
  for (Rig& r : rigs_) {
    if (r.seen) {
      ++rigsUsed_;
    } else if (r.arms) {
      // Clearing the pointer frees the rig and keeps it from matching a weapon that is no longer
      // shown.
      r.arms = nullptr;
      r.skeleton->gameObject()->SetActive(false);
    }
  }
}
}  // namespace Game
