/*
 * Turns pointer clicks and calls from code into button and toggle signals, and keeps toggle groups
 * consistent. Every change of a toggle's state runs through Toggle::Set, which may refuse it, then
 * updates the graphic, has the group switch the others off and finally notifies listeners.
 * Membership is recorded on both sides: the group holds handles, and the toggle remembers in
 * registeredIn_ where it is registered, which can lag behind the public group field until the next
 * sync.
 */
#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace UI {

void Button::OnPointerClick(PointerEvent& event) {
  if (!IsInteractable() || event.used) return;
  onClick.Invoke();
}

void Button::Press() {
  if (IsInteractable()) onClick.Invoke();
}

// ---- Toggle -------------------------------------------------------------------------------

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
  // A group assigned by field (templates) joins here at the latest.
  if (group.Get() != registeredIn_ && IsActiveAndEnabled()) {
    if (registeredIn_) registeredIn_->Unregister(this);
    registeredIn_ = group.Get();
    if (registeredIn_) registeredIn_->Register(this);
  }
  ToggleGroup* owner = group.Get();
  // No change means no signal and no group work, but the graphic is brought in line in case it was
  // assigned later.
  if (isOn_ == on) {
    ShowGraphic();
    return;
  }
  // Only a registered toggle is held to this rule; one that is disabled has left the group and can
  // be switched off freely.
  if (!on && owner && !owner->allowSwitchOff && registeredIn_ == owner) {
    // The last toggle on in a group that must keep one stays on.
    bool another = false;
    for (Toggle* t : owner->ActiveToggles()) another = another || t != this;
    if (!another) return;
  }
  // The state is stored before anyone is told, so listeners of the toggles being switched off
  // already see this one on. This toggle's own listeners run last, after the others are off.
  isOn_ = on;
  ShowGraphic();
  if (on && owner) owner->NotifyToggleOn(this, notify);
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
  if (Graphic* mark = graphic.Get()) mark->SetEnabled(isOn_);
}

// Leaves the old group first. On a disabled toggle only the field is set, and OnEnable registers
// it later. A toggle that joins while on wins over the group's current one, whose listeners are
// notified.
void Toggle::SetGroup(ToggleGroup* newGroup) {
  if (registeredIn_) registeredIn_->Unregister(this);
  registeredIn_ = nullptr;
  group = newGroup;
  if (newGroup && IsActiveAndEnabled()) {
    newGroup->Register(this);
    registeredIn_ = newGroup;
    if (isOn_) newGroup->NotifyToggleOn(this, true);
  }
}

void Toggle::OnPointerClick(PointerEvent& event) {
  if (!IsInteractable() || event.used) return;
  SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
  if (ToggleGroup* owner = group.Get(); owner && registeredIn_ != owner) {
    owner->Register(this);
    registeredIn_ = owner;
    if (isOn_) owner->NotifyToggleOn(this, true);
  }
  ShowGraphic();
}

// isOn_ and group are kept, so enabling the toggle again rejoins the same group with the same
// state.
void Toggle::OnDisable() {
  if (registeredIn_) registeredIn_->Unregister(this);
  registeredIn_ = nullptr;
}

void Toggle::LateUpdate() {
  // A group set by assignment (templates) registers here.
  if (group.Get() != registeredIn_) SetGroup(group.Get());
  Selectable::LateUpdate();
}

// Returns a fresh list without dead handles, so a listener that registers or unregisters a toggle
// does not disturb a caller's loop.
std::vector<Toggle*> ToggleGroup::Toggles() const {
  std::vector<Toggle*> out;
  for (const auto& handle : toggles_) {
    if (Toggle* t = handle.Get()) out.push_back(t);
  }
  return out;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : Toggles()) {
    if (t->IsOn()) out.push_back(t);
  }
  return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  bool keep = allowSwitchOff;
  // Lifts the keep-one rule for the loop; otherwise Set would refuse to switch off the last
  // toggle.
  allowSwitchOff = true;
  for (Toggle* t : Toggles()) t->Set(false, notify);
  allowSwitchOff = keep;
}

void ToggleGroup::Register(Toggle* toggle) {
  for (const auto& handle : toggles_) {
    if (handle.Get() == toggle) return;
  }
  toggles_.emplace_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle) {
  // Also drops handles whose toggle no longer exists.
  std::erase_if(toggles_, [toggle](const auto& h) { return !h.Get() || h.Get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
  bool keep = allowSwitchOff;
  allowSwitchOff = true;  // switching the others off is always allowed
  for (Toggle* other : Toggles()) {
    // Switching off never calls back into NotifyToggleOn, so this does not recurse.
    if (other != toggle && other->IsOn()) other->Set(false, notify);
  }
  allowSwitchOff = keep;
}

}  // namespace UI
