#pragma once
// The components of the back, menu and home keys, and the two that follow the focus switch.
//
//   FocusCancelItem        on a screen's back or close button: the back key's release presses
//                          it when its screen is on top (the back rule, FocusManager.h)
//   FocusShieldCancelItem  while one is registered, only a cancel item on the top container's
//                          root answers the back key
//   FocusMenuItem          the menu key presses it (the last one registered)
//   FocusHomeItem          the home key presses it (the last one registered)
//   EnableOnFocusable      when enabled, its object is shown exactly while the focus is on
//   DisableOnFocusable     when enabled, its object is shown exactly while the focus is off
//
// Each key component joins its manager list when enabled and leaves it when disabled. Templates
// name them {"type": "FocusCancelItem"} (and so on) on the button.

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace Framework {

class FocusRoot;

class FocusCancelItem : public Engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  // The nearest FocusRoot among its parents (none: the null root).
  FocusRoot* Root() const;
  void OnBackDown() {}
  // Presses its object (with the manager's ClickEnable).
  void OnBackUp();
};

class FocusShieldCancelItem : public Engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

class FocusMenuItem : public Engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void OnMenu();
};

class FocusHomeItem : public Engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void OnHome();
};

class EnableOnFocusable : public Engine::Component {
 public:
  void OnEnable() override;
};

class DisableOnFocusable : public Engine::Component {
 public:
  void OnEnable() override;
};

}  // namespace Framework
