/*
 * Decides whether an item can take the focus, where a direction key leads from it and what a press
 * on it does. Get handles a direction: the explicit neighbour first, then a search by position
 * over the list it is given. DoPointerClick handles a press and marks the item as first choice,
 * and a move through Get clears that mark. The FocusManager holds the state common to the items:
 * the registrations, ClickEnable, canUpdate and the remembered first-focus keys.
 */
#include "framework/ui/focus/FocusItem.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UISystem.h"
#include "framework/ui/focus/FocusClick.h"
#include "framework/ui/focus/FocusManager.h"

namespace Framework {

void FocusItem::Awake() {
  if (Target.Get() == nullptr) Target = gameObject()->GetComponent<UI::RectTransform>();
}

void FocusItem::OnEnable() { FocusManager::Ins().RegisterLater(this); }

// Uses the stored Root instead of searching the parents again, so moving the object in the tree
// does not change the root it is removed from.
void FocusItem::OnDisable() { FocusManager::Ins().UnRegister(Root.Get(), this); }

FocusRoot* FocusItem::FindRoot() {
  Root = gameObject()->GetComponentInParent<FocusRoot>();
  return Root.Get();
}

// An object without graphics, group or selectables passes those tests and depends on the
// reachability test alone, which comes last.
bool FocusItem::IsActive() const {
  if (!isActive_ || !IsActiveAndEnabled() || IsDestroying()) return false;
  const Engine::GameObject& object = *gameObject();
  bool transparent = false;
  bool refused = false;
  object.ForEachComponent<UI::Graphic>([&](UI::Graphic* graphic) {
    if (!graphic->enabled()) return;
    // One enabled graphic that refuses hits or is grey is enough to rule the item out, and
    // IgnoreAlpha does not lift this.
    refused |= !graphic->raycastTarget || graphic->IsGrey();
    transparent |= graphic->color.a == 0;
  });
  if (refused) return false;
  if (!IgnoreAlpha) {
    // Only a group on the object itself is examined here, not the groups of its parents.
    if (const auto* group = object.GetComponent<UI::CanvasGroup>(); group && group->alpha <= 0) transparent = true;
    if (transparent) return false;
  }
  bool pressable = true;
  object.ForEachComponent<UI::Selectable>([&](UI::Selectable* selectable) {
    pressable &= selectable->enabled() && selectable->IsInteractable();
  });
  return pressable && Reachable();
}

bool FocusItem::Reachable() const { return FocusReachable(*gameObject()); }

Engine::Handle<FocusItem> FocusItem::Explicit(FocusDirType dir) const {
  switch (dir) {
    case FocusDirType::Left: return Left;
    case FocusDirType::Right: return Right;
    case FocusDirType::Up: return Up;
    default: return Down;
  }
}

bool FocusItem::DirectionDisabled(FocusDirType dir) const {
  switch (dir) {
    case FocusDirType::Left: return DisableLeft;
    case FocusDirType::Right: return DisableRight;
    case FocusDirType::Up: return DisableUp;
    default: return DisableDown;
  }
}

// Never returns null: with nowhere to go the item returns itself. A null list or disabled
// direction returns before ReleaseFirst, so the first place is kept; a search that finds nothing
// still releases it.
FocusItem* FocusItem::Get(FocusDirType dir, const std::vector<FocusItem*>* list) {
  if (list == nullptr || DirectionDisabled(dir)) return this;
  if (FocusItem* next = Explicit(dir).Get(); next != nullptr && next->IsActive()) {
    ReleaseFirst();
    return next;
  }
  FocusItem* found = Search(dir, *list);
  ReleaseFirst();
  return found ? found : this;
}

FocusItem* FocusItem::Search(FocusDirType dir, const std::vector<FocusItem*>& list) {
  return SearchWith(dir, list, Weights());
}

FocusItem* FocusItem::SearchWith(FocusDirType dir, const std::vector<FocusItem*>& list, const FocusWeights& weights,
                                 const std::function<const void*(const FocusItem&)>& grouping) const {
  std::vector<FocusCandidate> candidates;
  candidates.reserve(list.size() + 1);
  auto candidate = [&](const FocusItem& item, bool active) {
    const Engine::GameObject* object = item.gameObject();
    // Passing true leaves ForceFocusPos out, so the search compares where the items are, not where
    // their frames are drawn.
    return FocusCandidate{item.GetFocusPos(true), grouping ? grouping(item) : object->Parent(), object,
                          item.Root.Get(), active, object->Name()};
  };
  // This item must be candidate 0, the start of the search, and it counts as active without being
  // tested.
  candidates.push_back(candidate(*this, true));
  for (FocusItem* item : list) {
    if (item == nullptr || item == this) continue;
    // Inactive items stay in with their flag down; dropping them would shift the indexes that the
    // loop below counts.
    candidates.push_back(candidate(*item, item->IsActive()));
  }
  const int best = SearchFocus(candidates, 0, dir, weights);
  // Index 0 is this item, so 0 and negative results both mean that there is no move.
  if (best <= 0) return nullptr;
  // Candidates past the first follow the list without this item.
  int index = 0;
  // The skips must match those of the loop that filled the candidates. For a list of A, this item,
  // null, B the candidates are this item, A, B, and a best of 2 returns B.
  for (FocusItem* item : list) {
    if (item == nullptr || item == this) continue;
    if (++index == best) return item;
  }
  return nullptr;
}

void FocusItem::OnFocused() {
  FocusManager& manager = FocusManager::Ins();
  if (OnGetFocus && manager.ClickEnable) OnGetFocus();
  // The event system's selection is cleared even while ClickEnable is off; only the callback
  // depends on that switch.
  if (UI::UISystem* ui = UI::UISystem::Find()) ui->Events().SetSelected(nullptr);
}

void FocusItem::OnLostFocuse() {
  if (OnLoseFocus && FocusManager::Ins().ClickEnable) OnLoseFocus();
}

void FocusItem::OnPointerUp() { DoPointerClick(); }

void FocusItem::DoPointerClick() {
  FocusManager& manager = FocusManager::Ins();
  if (IsShowEffect && manager.ClickEnable) FocusClick(gameObject());
  // The new choice and the first place follow even when the click itself was held back.
  manager.canUpdate = true;
  HoldFirst();
}

Engine::Vec2 FocusItem::GetFocusPos(bool ignorePos) const {
  const UI::RectTransform* rect = Target.Get();
  if (const UI::RectTransform* force = ForceFocusPos.Get();
      force != nullptr && !ignorePos && force->gameObject()->ActiveInHierarchy()) {
    rect = force;
  }
  Engine::Vec2 centre = rect ? FocusCentre(*rect->gameObject()) : FocusCentre(*gameObject());
  return {centre.x + OffsetPos.x, centre.y + OffsetPos.y};
}

void FocusItem::HoldFirst() {
  FirstFocus = true;
  if (TraceFirstFocus) FocusManager::Ins().AddFirstFocus(EncodeString());
}

void FocusItem::ReleaseFirst() {
  FirstFocus = false;
  if (TraceFirstFocus) FocusManager::Ins().RemoveFirstFocus(EncodeString());
}

// Root Shop, grandparent List, parent Row and item Buy give ShopListRowBuy. HoldFirst and
// ReleaseFirst each build the key afresh, so the names and parents must not change in between if
// the release is to match.
std::string FocusItem::EncodeString() const {
  const Engine::GameObject* object = gameObject();
  const Engine::GameObject* parent = object->Parent();
  const Engine::GameObject* grandparent = parent ? parent->Parent() : nullptr;
  std::string key;
  if (const FocusRoot* root = Root.Get()) key += root->gameObject()->Name();
  if (grandparent) key += grandparent->Name();
  if (parent) key += parent->Name();
  return key + object->Name();
}

}  // namespace Framework
