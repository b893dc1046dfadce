/*
 * Changes single steps of the plain item: what a held press does, which neighbours Get considers,
 * and what happens as focus comes and goes. The held press is a countdown that OnPointerDown
 * starts, Update runs and a release or loss of focus stops. The Get overrides keep the base
 * contract of returning the item itself when there is no move.
 */
#include "framework/ui/focus/FocusItemVariants.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UISystem.h"
#include "framework/ui/focus/FocusClick.h"
#include "framework/ui/focus/FocusManager.h"
#include "framework/ui/focus/ScreenKeys.h"

namespace Framework {

// ---- FocusItemPress ----

void FocusItemPress::OnPointerDown() {
  if (!IsShowEffect || !FocusManager::Ins().ClickEnable) return;
  isInvoking = false;
  isLoseFocus = false;
  // Only starts the countdown; the first press comes from Update when it runs out, or from an
  // earlier release.
  repeatIn_ = needWaitforSec;
  isInvoking = true;
}

void FocusItemPress::OnPointerUp() {
  if (!IsShowEffect || !FocusManager::Ins().ClickEnable) return;
  if (isInvoking) {
    StopRepeat();
    // isDown tells whether the hold has already pressed: after a repeat the release adds nothing,
    // before one it makes the single press.
    if (!isDown) OnDown();
  } else {
    OnDown();
  }
  isDown = false;
}

void FocusItemPress::OnLostFocuse() {
  FocusItem::OnLostFocuse();
  if (!FocusManager::Ins().ClickEnable) return;
  StopRepeat();
  isDown = false;
  isInvoking = false;
  isLoseFocus = true;
}

void FocusItemPress::Update() {
  if (repeatIn_ < 0) return;
  repeatIn_ -= Engine::Time::UnscaledDeltaTime();
  // Several presses in one long frame, as the repeat would have made them.
  while (repeatIn_ <= 0 && !isLoseFocus) {
    OnDown();
    // Adding the step keeps the remainder, so the rate holds over uneven frames. At 15 a second, a
    // 0.2 s frame that starts with 0.05 left goes to -0.15 and presses three times, ending at
    // 0.05. The lower bound on perSec avoids a division by zero.
    repeatIn_ += 1.0f / std::max(perSec, 1e-3f);
  }
  // A press may itself lose the focus, and the step is then added to the stopped value of -1. With
  // perSec at 0.5 that gives 1, which would count down again, so the stop is repeated here.
  if (isLoseFocus) StopRepeat();
}

void FocusItemPress::OnDown() {
  if (isLoseFocus) return;
  isInvoking = true;
  FocusManager& manager = FocusManager::Ins();
  FocusClick(gameObject());
  isDown = true;
  manager.canUpdate = true;
  HoldFirst();
}

// ---- FocusItemMulti ----

FocusItem* FocusItemMulti::Get(FocusDirType dir, const std::vector<FocusItem*>* list) {
  if (list == nullptr || DirectionDisabled(dir)) return this;
  if (FocusItem* next = Explicit(dir).Get(); next != nullptr && next->IsActive()) {
    ReleaseFirst();
    return next;
  }
  // The order of this array must follow the values of FocusDirType, which index it.
  const std::vector<Engine::Handle<FocusItem>>* many[] = {&Lefts, &Rights, &Ups, &Downs};
  for (const auto& handle : *many[static_cast<int>(dir)]) {
    if (FocusItem* next = handle.Get(); next != nullptr && next->IsActive()) {
      ReleaseFirst();
      return next;
    }
  }
  FocusItem* found = Search(dir, *list);
  ReleaseFirst();
  return found ? found : this;
}

// ---- FocusItemWithExcept ----

std::vector<FocusItem*> Except(const std::vector<FocusItem*>& l, const std::vector<Engine::Handle<FocusItem>>* r) {
  if (r == nullptr) return l;
  std::vector<FocusItem*> kept;
  for (FocusItem* item : l) {
    if (std::find(r->begin(), r->end(), Engine::Handle<FocusItem>(item)) == r->end()) kept.push_back(item);
  }
  return kept;
}

FocusItem* FocusItemWithExcept::Get(FocusDirType dir, const std::vector<FocusItem*>* list) {
  if (list == nullptr || DirectionDisabled(dir)) return this;
  if (FocusItem* next = Explicit(dir).Get(); next != nullptr && next->IsActive()) return next;
  const std::vector<Engine::Handle<FocusItem>>* excepts[] = {&LeftExcept, &RightExcept, &UpExcept, &DownExcept};
  // The exceptions narrow only the search; an explicit neighbour is taken above even if it is
  // listed among them.
  FocusItem* found = Search(dir, Except(*list, excepts[static_cast<int>(dir)]));
  ReleaseFirst();
  return found ? found : this;
}

// ---- FocusGuideItem ----

void FocusGuideItem::OnFocused() {
  // Repeats the base steps instead of calling them, as the base would run the callback a second
  // time while ClickEnable is on.
  if (OnGetFocus) OnGetFocus();
  if (UI::UISystem* ui = UI::UISystem::Find()) ui->Events().SetSelected(nullptr);
}

// ---- FocusInputItem ----

UI::InputField* FocusInputItem::Field() {
  if (inputItem.Get() == nullptr) inputItem = gameObject()->GetComponent<UI::InputField>();
  return inputItem.Get();
}

void FocusInputItem::OnFocused() {
  FocusItem::OnFocused();
  if (UI::InputField* field = Field()) strInput = field->GetText();
  isFoucsed = true;
}

void FocusInputItem::OnLostFocuse() {
  FocusItem::OnLostFocuse();
  isFoucsed = false;
}

void FocusInputItem::Update() {
  UI::InputField* field = Field();
  if (!isFoucsed || field == nullptr) return;
  if (TextFieldTyping()) {
    // While typing goes on the saved text follows the field, so the finished edit is what gets
    // kept.
    strInput = field->GetText();
  } else if (field->GetText() != strInput) {
    // With ab saved, a field that now reads abc is set back to ab, without notifying its
    // listeners. Text set by other code while the item is focused and nobody types is undone the
    // same way.
    field->SetTextWithoutNotify(strInput);
  }
}

}  // namespace Framework

