/*
 * Mirrors the bound manager's active weapons as image objects. LateUpdate gathers the pictures of
 * the shown ones into a list, and picture i goes to view i, which Take creates on first need. A
 * view belongs to a list position, not to a weapon, so its placement is set anew each frame and
 * only a changed sprite updates image and size.
 */
#include "battle/arms/ArmsLayer.h"

#include <map>

#include "battle/board/view/BoardSpace.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "units/arms/ArmsManager.h"

namespace Game {

Engine::Vec2 ArmsLayer::PictureSize(const std::string& name) {
  static const std::map<std::string, Engine::Vec2, std::less<>> sizes = {
      {"Arrow", {36, 110}},     {"Clod", {72, 72}},         {"Ax", {90, 150}},        {"Bat", {110, 90}},
      {"SingleBat", {110, 90}}, {"AirWave", {140, 70}},     {"Fist", {110, 110}},     {"PoisonGas", {280, 220}},
      {"Blister", {70, 70}},    {"Sandstorm", {148, 148}},  {"Swirl", {148, 148}},    {"SmokeBomb", {296, 296}},
  };
  // An unlisted family gets 100 x 100, so a new weapon needs a row here to show at another size.
  auto it = sizes.find(name);
  return it == sizes.end() ? Engine::Vec2{100, 100} : it->second;
}

// The reference holds only until a later call grows views_, which may move the elements.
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

void ArmsLayer::LateUpdate() {
  pictures_.clear();
  if (arms_) {
    for (const BaseArms* arms : arms_->Active()) {
      if (arms->IsShown()) arms->Pictures(pictures_);
    }
  }
  for (std::size_t i = 0; i < pictures_.size(); ++i) {
    const ArmsPicture& p = pictures_[i];
    View& v = Take(i);
    if (v.sprite != p.sprite) {
      v.sprite = p.sprite;
      v.image->SetSprite("Atlas/Arms/" + p.sprite);
      // "Arrow_2" gives "Arrow"; a name without an underscore is kept whole.
      const std::string family = p.sprite.substr(0, p.sprite.rfind('_'));
      v.image->gameObject()->GetComponent<UI::RectTransform>()->sizeDelta = PictureSize(family);
    }
    Engine::GameObject* object = v.image->gameObject();
    object->SetActive(true);
    Engine::Transform& t = object->transform();
    t.SetLocalPosition(ToLayer({p.position.x, p.position.y}));
    t.SetLocalRotation(-p.rotation);  // counter-clockwise in the board plane, clockwise on screen
    t.SetLocalScale({p.scale, p.scale});
    v.image->color.a = static_cast<std::uint8_t>(255 * p.alpha);
  }
  // used_ still holds the last frame's count here: going from 5 pictures to 3 switches off views 3
  // and 4.
  for (std::size_t i = pictures_.size(); i < used_ && i < views_.size(); ++i) views_[i].image->gameObject()->SetActive(false);
  used_ = pictures_.size();
}

}  // namespace Game
