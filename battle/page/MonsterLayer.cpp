/*
 * Gives each spawned monster a picture and keeps it in step with the model. The manager's events
 * drive it: a spawn takes a view from the pool into shown_, a recycle returns it to free_, and
 * hits, passives and castle contact look the view up by the monster's address. LateUpdate then
 * copies positions and runs down the hit flash. Bind has to come before the first spawn, since
 * monsters already on the field are not picked up.
 */
#include "battle/page/MonsterLayer.h"

#include <algorithm>

#include "battle/board/view/BoardSpace.h"
#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "units/monsters/MonsterManager.h"

namespace Game {

void MonsterLayer::Bind(MonsterManager& monsters) {
  monsters_ = &monsters;
  monsters.OnSpawned.Register({this, [this](MonsterBlock& m) { Show(m); }});
  monsters.OnRecycled.Register({this, [this](MonsterBlock& m) { Hide(m); }});
  // A hit only restarts the timer, so quick hits prolong the flash instead of adding up;
  // LateUpdate does the colouring.
  monsters.OnHit.Register({this, [this](MonsterBlock& m, int) {
                             if (auto it = shown_.find(&m); it != shown_.end()) it->second.flash = kFlashTime;
                           }});
  monsters.OnPassive.Register({this, [this](MonsterBlock& m, GameClient::MonsterPassiveSkillType, CellPos) {
                                 auto it = shown_.find(&m);
                                 if (it == shown_.end() || !it->second.skeleton) return;
                                 Engine::SkeletonAnimation* s = it->second.skeleton;
                                 // The callback holds the skeleton itself, not the map iterator,
                                 // which would be invalid if the monster were recycled before the
                                 // attack ends. Hide only deactivates the view.
                                 s->SetAnimation("attack", false, [s] { s->SetAnimation("animation", true); });
                               }});
  monsters.OnCastle.Register({this, [this](MonsterBlock& m) {
                                if (auto it = shown_.find(&m); it != shown_.end() && it->second.skeleton)
                                  it->second.skeleton->SetAnimation("attack", false);
                              }});
}

void MonsterLayer::OnDestroy() {
  // The monster manager goes with the same page; its events are dropped by its owner.
  monsters_ = nullptr;
  shown_.clear();
}

// A reused view still carries its last monster's skeleton, scale and flash and is inactive; Show
// resets all of these.
MonsterLayer::View MonsterLayer::Take() {
  if (!free_.empty()) {
    View v = free_.back();
    free_.pop_back();
    return v;
  }
  View v;
  v.object = Engine::GameObject::Create("MonsterBlock", gameObject());
  v.object->AddComponent<UI::RectTransform>()->sizeDelta = {148, 148};
  auto* picture = Engine::GameObject::Create("Picture", v.object);
  picture->AddComponent<UI::RectTransform>()->sizeDelta = {148, 148};
  v.skeleton = picture->AddComponent<Engine::SkeletonAnimation>();
  v.skeleton->raycastTarget = false;
  auto* stand = Engine::GameObject::Create("Placeholder", v.object);
  stand->AddComponent<UI::RectTransform>()->sizeDelta = {100, 100};
  v.placeholder = stand->AddComponent<UI::Image>();
  v.placeholder->SetSprite("Atlas/Common/ButtonRed");
  v.placeholder->raycastTarget = false;
  return v;
}

void MonsterLayer::Show(MonsterBlock& m) {
  View v = Take();
  v.object->SetActive(true);
  v.flash = 0;
  const std::string& src = m.Data() ? m.Data()->imgSrc : std::string();
  bool loaded = false;
  // Asked once per battle: the placeholder stands in from then on.
  if (!missing_.count(src)) {
    // A refused name and a failed load both end up in missing_, but only the failed load is logged
    // here.
    const auto path = Engine::Paths::PlainChild("Monster", src, "怪物" + std::to_string(m.ID()));
    loaded = path && v.skeleton->SetSkeleton(*path);
    if (!loaded) {
      missing_.insert(src);
      if (path) Engine::Log::Warning("怪物", m.ID(), "资源不存在");
    }
  }
  // Exactly one of the two children is visible, whatever the pooled view showed before.
  v.skeleton->gameObject()->SetActive(loaded);
  v.placeholder->gameObject()->SetActive(!loaded);
  if (loaded) v.skeleton->SetAnimation("animation", true);
  v.object->transform().SetLocalScale({m.Scale(), m.Scale()});
  // Placed at once, so the view does not appear at its previous monster's spot. Scale is read only
  // here; LateUpdate follows the position alone.
  v.object->transform().SetLocalPosition(ToLayer(m.Position()));
  shown_[&m] = v;
}

// The entry must go before the model does, because LateUpdate dereferences each key. A monster
// without a view is ignored.
void MonsterLayer::Hide(MonsterBlock& m) {
  auto it = shown_.find(&m);
  if (it == shown_.end()) return;
  View v = it->second;
  shown_.erase(it);
  v.object->SetActive(false);
  free_.push_back(v);
}

void MonsterLayer::LateUpdate() {
  const float dt = Engine::Time::DeltaTime();
  for (auto& [m, v] : shown_) {
    v.object->transform().SetLocalPosition(ToLayer(m->Position()));
    // With 0.05 s frames a flash of 0.12 goes to 0.07, 0.02 and 0: two tinted frames, then white
    // again.
    if (v.flash > 0) v.flash = std::max(0.0f, v.flash - dt);
    const Engine::Color tint = v.flash > 0 ? Engine::Color::Hex(0xFF8080) : Engine::Color::Hex(0xFFFFFF);
    if (v.skeleton) v.skeleton->color = tint;
  }
}

}  // namespace Game
