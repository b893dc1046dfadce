/*
 * Draws a hollow frame around the focused item and moves it along with the item. LateUpdate works
 * out the position and size once a frame, and the draw callback installed by Create reads them
 * back when the canvas is painted. Nothing shows until SetData has given an item and visible is
 * set.
 */
#include "framework/ui/focus/FocusFinger.h"

#include <algorithm>

#include "engine/render/DrawContext.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/focus/FocusItem.h"

namespace Framework {
namespace {

constexpr Engine::Color kFrameColor = Engine::Color::Hex(0xFFD54A);
constexpr float kFrameWidth = 6.0f;
constexpr float kFramePadding = 8.0f;

Engine::Vec2 ItemSize(const FocusItem& item) {
  const UI::RectTransform* rect = item.Target.Get();
  if (const UI::RectTransform* force = item.ForceFocusPos.Get(); force && force->gameObject()->ActiveInHierarchy()) rect = force;
  if (rect == nullptr) rect = item.gameObject()->GetComponent<UI::RectTransform>();
  // An item with no rectangle gives a zero size, so the frame shrinks to its padding alone, 16 by
  // 16 units.
  if (rect == nullptr) return {};
  const Engine::Rect r = rect->WorldRect();
  return {r.w, r.h};
}

}  // namespace

FocusFinger* FocusFinger::Create(int sortingOrder) {
  Engine::GameObject* canvas = UI::Factory::RootCanvas("FocusFrame", sortingOrder);
  Engine::GameObject::DontDestroyOnLoad(canvas);
  auto* finger = canvas->AddComponent<FocusFinger>();
  auto* graphic = UI::Factory::Stretched("Frame", canvas)->AddComponent<UI::CustomGraphic>();
  // The graphic is stretched over its canvas, so as a raycast target it would take presses meant
  // for the items below.
  graphic->raycastTarget = false;
  Engine::Handle<FocusFinger> self(finger);
  graphic->onDraw = [self](UI::DrawArgs& args) {
    const FocusFinger* f = self.Get();
    if (f == nullptr || !f->visible || f->item_.Get() == nullptr) return;
    const float w = f->size_.x + 2 * kFramePadding, h = f->size_.y + 2 * kFramePadding;
    const float x0 = f->position_.x - w / 2, y0 = f->position_.y - h / 2;
    Engine::Color color = kFrameColor;
    color.a = static_cast<std::uint8_t>(color.a * args.alpha);
    args.context.FillRect({x0, y0, w, kFrameWidth}, color);
    args.context.FillRect({x0, y0 + h - kFrameWidth, w, kFrameWidth}, color);
    // The side bars leave out the rows of the top and bottom bars, so a half-transparent corner is
    // not painted twice. An item of 100 by 40 gives a frame of 116 by 56 with sides 44 high.
    args.context.FillRect({x0, y0 + kFrameWidth, kFrameWidth, h - 2 * kFrameWidth}, color);
    args.context.FillRect({x0 + w - kFrameWidth, y0 + kFrameWidth, kFrameWidth, h - 2 * kFrameWidth}, color);
  };
  return finger;
}

void FocusFinger::SetData(FocusItem* item) {
  if (!gameObject()->ActiveSelf()) gameObject()->SetActive(true);
  item_ = item;
}

void FocusFinger::LateUpdate() {
  FocusItem* item = item_.Get();
  if (item == nullptr) return;
  const Engine::Vec2 target = item->GetFocusPos(false);
  size_ = ItemSize(*item);
  if (item->UseLerpEffect) {
    // At 60 frames a second t is 15/60 = 0.25; from 1/15 s upward it is clamped to 1, so a long
    // frame lands on the target and cannot overshoot it.
    const float t = std::clamp(kGlideRate * Engine::Time::UnscaledDeltaTime(), 0.0f, 1.0f);
    SetPositionDir({position_.x + (target.x - position_.x) * t, position_.y + (target.y - position_.y) * t});
  } else {
    SetPositionDir(target);
    item->UseLerpEffect = true;
  }
}

}  // namespace Framework
