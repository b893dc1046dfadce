#pragma once
// Buttons and toggles.
//
//   auto* button = object->AddComponent<UI::Button>();
//   button->onClick.AddListener([] { ... });
//   toggle->group = group; toggle->onValueChanged.AddListener([](bool on) { ... });
//   toggle->SetIsOnWithoutNotify(true);   // no listener runs
//
// A toggle shows `graphic` (its check mark) only while on. In a ToggleGroup at most one toggle
// is on; without allowSwitchOff, clicking the one that is on keeps it on.

#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"

namespace UI {

class Button : public Selectable {
 public:
  Signal<> onClick;
  void OnPointerClick(PointerEvent& event) override;
  // Clicks the button from code (tools, remote-control focus); nothing when not interactable.
  void Press();
};

class ToggleGroup;

class Toggle : public Selectable {
 public:
  Engine::Handle<Graphic> graphic;   // shown while on
  Engine::Handle<ToggleGroup> group;
  Signal<bool> onValueChanged;

  bool IsOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  void SetGroup(ToggleGroup* newGroup);

  void OnPointerClick(PointerEvent& event) override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void ShowGraphic();
  bool isOn_ = false;
  ToggleGroup* registeredIn_ = nullptr;
};

class ToggleGroup : public Engine::Component {
 public:
  bool allowSwitchOff = false;

  std::vector<Toggle*> Toggles() const;
  std::vector<Toggle*> ActiveToggles() const;  // the ones on
  bool AnyTogglesOn() const { return !ActiveToggles().empty(); }
  void SetAllTogglesOff(bool notify = true);

  // Called by toggles.
  void Register(Toggle* toggle);
  void Unregister(Toggle* toggle);
  void NotifyToggleOn(Toggle* toggle, bool notify);

 private:
  std::vector<Engine::Handle<Toggle>> toggles_;
};

}  // namespace UI
