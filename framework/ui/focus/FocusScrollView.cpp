/*
 * Brings a focused element into view by moving its scroll view's normalised position over several
 * frames. Gaining the focus computes a target once from world rectangles and stops the view's own
 * movement; the component's Update then carries the view there. List buttons hand this to a
 * FocusScrollViewItem, which scrolls just far enough and eases in, while grid items do it
 * themselves, centring the cell over a fixed time. Both kinds count as reachable while their view
 * is, since an element scrolled out of sight must still be able to take the focus.
 */
#include "framework/ui/focus/FocusScrollView.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/focus/FocusClick.h"

namespace Framework {
namespace {

// The normalised position of `view` that brings `item` inside its viewport with the margins,
// on each scrolling axis; the current position elsewhere.
Engine::Vec2 PositionShowing(UI::ScrollRect& view, const Engine::Rect& item, const Engine::Rect& port, Engine::Vec2 margin) {
  Engine::Vec2 t = view.NormalizedPosition();
  const UI::RectTransform* content = view.content.Get();
  if (content == nullptr) return t;
  const Engine::Rect c = content->WorldRect();
  auto axis = [](float lo, float size, float portLo, float portSize, float m, float range) {
    // Content no larger than the viewport has nothing to scroll, and the division below needs a
    // positive range.
    if (range <= 0) return 0.0f;
    float delta = 0;
    // The near edge is tested first, so an item sticking out on both sides shows its start.
    // Example: viewport 0 to 100, margin 10, range 200, item 120 to 160: the end passes 90 by 70,
    // so the position grows by 70 / 200 = 0.35.
    if (lo < portLo + m) delta = lo - (portLo + m);
    else if (lo + size > portLo + portSize - m) delta = lo + size - (portLo + portSize - m);
    return delta / range;
  };
  const float rangeX = c.w - port.w, rangeY = c.h - port.h;
  if (view.horizontal) t.x = std::clamp(t.x + axis(item.x, item.w, port.x, port.w, margin.x, rangeX), 0.0f, 1.0f);
  if (view.vertical) t.y = std::clamp(t.y + axis(item.y, item.h, port.y, port.h, margin.y, rangeY), 0.0f, 1.0f);
  return t;
}

Engine::Rect ViewportRect(const UI::ScrollRect& view) {
  const UI::RectTransform* port = view.viewport.Get();
  // A view without a viewport of its own is measured by its own rectangle.
  if (port == nullptr) port = view.gameObject()->GetComponent<UI::RectTransform>();
  return port ? port->WorldRect() : Engine::Rect{};
}

}  // namespace

// The search starts at the parent, so an object that is itself a scroll view does not count as
// lying inside itself. Reachability is asked of the viewport, because the object may be scrolled
// out of it.
UI::ScrollRect* ReachableScrollView(const Engine::GameObject& object) {
  const Engine::GameObject* parent = object.Parent();
  UI::ScrollRect* view = parent ? parent->GetComponentInParent<UI::ScrollRect>() : nullptr;
  if (view == nullptr || !view->IsActiveAndEnabled()) return nullptr;
  const UI::RectTransform* port = view->viewport.Get();
  const Engine::GameObject& portObject = port ? *port->gameObject() : *view->gameObject();
  return FocusReachable(portObject) ? view : nullptr;
}

// Any scroll view above decides the type, reachable or not; whether the view can be reached is
// asked later, each time the item is tested.
FocusItem* AddFocusItem(Engine::GameObject* object) {
  if (FocusItem* item = object->GetComponent<FocusItem>()) return item;
  const Engine::GameObject* parent = object->Parent();
  if (parent != nullptr && parent->GetComponentInParent<UI::ScrollRect>() != nullptr) {
    return object->AddComponent<FocusScrollViewButton>();
  }
  return object->AddComponent<FocusItem>();
}

// ---- FocusScrollViewItem ----

void FocusScrollViewItem::Awake() {
  // Handles set beforehand are kept. The view is searched from the parent upwards, the fix from
  // this object itself.
  if (mRect.Get() == nullptr) mRect = gameObject()->GetComponent<UI::RectTransform>();
  if (mView.Get() == nullptr && gameObject()->Parent()) mView = gameObject()->Parent()->GetComponentInParent<UI::ScrollRect>();
  if (mViewFix.Get() == nullptr) mViewFix = gameObject()->GetComponentInParent<FocusScrollViewFix>();
}

void FocusScrollViewItem::UpdatePos() {
  UI::ScrollRect* view = mView.Get();
  const UI::RectTransform* rect = mRect.Get();
  if (view == nullptr || rect == nullptr) return;
  // The fix replaces the element's rectangle when it has one, but the element must still have its
  // own to get this far.
  if (const FocusScrollViewFix* fix = mViewFix.Get()) {
    if (const auto* frame = fix->gameObject()->GetComponent<UI::RectTransform>()) rect = frame;
  }
  const UI::RectTransform* port = mViewRect.Get();
  const Engine::Rect portRect = port ? port->WorldRect() : ViewportRect(*view);
  // The target is computed once for each call, so content that changes size during the glide is
  // not followed until the next call.
  targetPos = PositionShowing(*view, rect->WorldRect(), portRect, {offsetX, offsetY});
  IsCanMove = targetPos != view->NormalizedPosition();
  // Stops the view's own movement so that it does not work against the glide.
  if (IsCanMove) view->StopMovement();
}

void FocusScrollViewItem::Update() {
  UI::ScrollRect* view = mView.Get();
  if (!IsCanMove || view == nullptr) return;
  // At 60 frames a second each step covers about 0.13 of the remaining way; from 0.125 s a frame
  // the clamp gives 1, so a slow frame lands on the target instead of passing it. Unscaled time
  // keeps the glide running while game time is paused.
  const float t = std::clamp(kGlideRate * Engine::Time::UnscaledDeltaTime(), 0.0f, 1.0f);
  const Engine::Vec2 now = view->NormalizedPosition();
  Engine::Vec2 next{now.x + (targetPos.x - now.x) * t, now.y + (targetPos.y - now.y) * t};
  // Within a unit's fraction: there.
  if (std::abs(next.x - targetPos.x) < 1e-3f && std::abs(next.y - targetPos.y) < 1e-3f) {
    // Each step covers a fraction of what is left, so the glide would only creep closer; snapping
    // both axes ends it.
    next = targetPos;
    IsCanMove = false;
  }
  if (view->horizontal) view->SetHorizontalNormalizedPosition(next.x);
  if (view->vertical) view->SetVerticalNormalizedPosition(next.y);
}

// ---- FocusScrollViewButton ----

void FocusScrollViewButton::Start() { ViewItem(); }

// Finds the element once and remembers it, adding one to this object when neither it nor a parent
// has any. Calling this can therefore change the object.
FocusScrollViewItem* FocusScrollViewButton::ViewItem() {
  if (mItem.Get() == nullptr) {
    FocusScrollViewItem* found = gameObject()->GetComponentInParent<FocusScrollViewItem>();
    if (found == nullptr) found = gameObject()->AddComponent<FocusScrollViewItem>();
    mItem = found;
  }
  return mItem.Get();
}

bool FocusScrollViewButton::Reachable() const {
  return FocusItem::Reachable() || ReachableScrollView(*gameObject()) != nullptr;
}

FocusItem* FocusScrollViewButton::Search(FocusDirType dir, const std::vector<FocusItem*>& list) {
  FocusWeights weights = Weights();
  // The weights are a local copy, so these changes hold for this search alone.
  weights.dot = kDot;
  weights.alignedBonus = kListBonus;
  static const int kNoList = 0;
  // A candidate outside any list (a tab, a close button) is in no list and shares none; only a
  // list button without its list element is a mistake.
  return SearchWith(dir, list, weights, [](const FocusItem& item) -> const void* {
    // Candidates are grouped by address: buttons nested in different rows share a list when the
    // rows' elements have the same parent. The address of kNoList cannot equal that of an object,
    // so it stands for no list.
    auto* button = dynamic_cast<const FocusScrollViewButton*>(&item);
    if (button == nullptr) return &kNoList;
    const FocusScrollViewItem* element = const_cast<FocusScrollViewButton*>(button)->ViewItem();
    if (element == nullptr) {
      Engine::Log::Error("FocusScrollViewButton : " + item.gameObject()->Name() + " ViewItem is NULL");
      return &kNoList;
    }
    return element->gameObject()->Parent();
  });
}

void FocusScrollViewButton::OnFocused() {
  FocusItem::OnFocused();
  if (FocusScrollViewItem* element = ViewItem()) element->UpdatePos();
}

void FocusScrollViewButton::OnLostFocuse() {
  FocusItem::OnLostFocuse();
  // Reads mItem rather than ViewItem(), so losing the focus never adds an element.
  if (FocusScrollViewItem* element = mItem.Get()) element->StopMove();
}

// ---- FocusGridItem ----

bool FocusGridItem::Reachable() const {
  return FocusItem::Reachable() || ReachableScrollView(*gameObject()) != nullptr;
}

void FocusGridItem::OnFocused() {
  ScrollToCell();
  again_ = true;  // once more after the layout pass has placed a cell the list just filled
}

void FocusGridItem::Update() {
  if (again_) {
    // Cleared before the call so the repeat happens once. It starts a new glide from wherever the
    // first has brought the view.
    again_ = false;
    ScrollToCell();
  }
  UI::ScrollRect* view = grid.Get();
  if (elapsed_ < 0 || view == nullptr) return;
  // Capping the time makes the last k exactly 1, so the view ends on to_. Going from 0.2 to 0.8,
  // 0.05 s gives k = 1/3 and position 0.4.
  elapsed_ = std::min(elapsed_ + Engine::Time::UnscaledDeltaTime(), kScrollSeconds);
  const float k = elapsed_ / kScrollSeconds;
  if (view->horizontal) view->SetHorizontalNormalizedPosition(from_.x + (to_.x - from_.x) * k);
  if (view->vertical) view->SetVerticalNormalizedPosition(from_.y + (to_.y - from_.y) * k);
  if (elapsed_ >= kScrollSeconds) elapsed_ = -1.0f;
}

void FocusGridItem::ScrollToCell() {
  UI::ScrollRect* view = grid.Get();
  if (view == nullptr && gameObject()->Parent()) {
    view = gameObject()->Parent()->GetComponentInParent<UI::ScrollRect>();
    grid = view;
  }
  const UI::RectTransform* rect = gameObject()->GetComponent<UI::RectTransform>();
  const UI::RectTransform* content = view ? view->content.Get() : nullptr;
  // Returning here leaves a glide already under way untouched.
  if (view == nullptr || rect == nullptr || content == nullptr) return;
  if (index < 0) index = gameObject()->SiblingIndex();
  const Engine::Rect cell = rect->WorldRect(), port = ViewportRect(*view), c = content->WorldRect();
  // The cell's centre at kViewPlace of the viewport.
  auto axis = [](float now, float cellMid, float portLo, float portSize, float range) {
    if (range <= 0) return now;
    // Example: position 0.25, cell centre 260, viewport 0 to 200, range 400: the centre lies 160
    // past the middle at 100, so the result is 0.25 + 0.4 = 0.65. Cells near either end cannot be
    // centred, and the clamp stops at the content's edge.
    return std::clamp(now + (cellMid - (portLo + portSize * kViewPlace)) / range, 0.0f, 1.0f);
  };
  from_ = view->NormalizedPosition();
  // Starting from from_ leaves an axis that does not scroll with no distance to cover.
  to_ = from_;
  if (view->horizontal) to_.x = axis(from_.x, cell.x + cell.w / 2, port.x, port.w, c.w - port.w);
  if (view->vertical) to_.y = axis(from_.y, cell.y + cell.h / 2, port.y, port.h, c.h - port.h);
  view->StopMovement();
  // Setting the time to 0 starts the glide, or restarts a running one with its full duration.
  elapsed_ = 0.0f;
}

}  // namespace Framework
