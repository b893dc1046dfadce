#pragma once
// The behaviours the screen stack talks to.
//
//   IUIPoolBehaviour    OnUISpawned (taken from the pool), OnUIDespawn (given back)
//   IUIStackBehaviour   OnUIShow(args), OnUIClose, OnUIPause(cover), OnUIResume(fromCover)
//   UIBehaviour         a component implementing both, every hook empty
//   SingleUiBehaviour<T>  publishes the shown screen as T::Ins() while it is shown
//
// Order seen by one screen: OnUISpawned, OnUIShow, OnUIShowArgs (see UIShowArgs.h), any
// number of OnUIPause/OnUIResume pairs, OnUIClose, OnUIDespawn. `cover` is true when a whole
// page was pushed above, false when a group was laid over; `fromCover` likewise on the way
// back. Screens that override a hook call the base first.

#include <memory>

#include "engine/scene/Component.h"
#include "framework/ui/stack/UIArgs.h"

namespace UI {

class UIGroup;

class IUIPoolBehaviour {
 public:
  virtual ~IUIPoolBehaviour() = default;
  virtual void OnUISpawned() = 0;
  virtual void OnUIDespawn() = 0;
};

class IUIStackBehaviour {
 public:
  virtual ~IUIStackBehaviour() = default;
  virtual void OnUIShow(const UIArgs& args) = 0;
  virtual void OnUIClose() = 0;
  virtual void OnUIPause(bool cover) = 0;
  virtual void OnUIResume(bool fromCover) = 0;
};

class UIBehaviour : public Engine::Component, public IUIPoolBehaviour, public IUIStackBehaviour {
 public:
  void OnUISpawned() override {}
  void OnUIDespawn() override {}
  void OnUIShow(const UIArgs& /*args*/) override {}
  void OnUIClose() override {}
  void OnUIPause(bool /*cover*/) override {}
  void OnUIResume(bool /*fromCover*/) override {}

  // The group this screen is shown in (set by the stack when the item is made; empty once
  // the group has left the stack or for objects never put on a stack).
  std::shared_ptr<UIGroup> Group() const { return group_.lock(); }

 protected:
  // Called by the stack right after OnUIClose on every way out (Back, BackTo, Remove), for
  // framework bases that must act however the screen was closed (UIDialog). Screens use
  // OnUIClose.
  virtual void OnLeftStack() {}

 private:
  friend class UIStack;
  std::weak_ptr<UIGroup> group_;
};

template <typename T>
class SingleUiBehaviour : public UIBehaviour {
 public:
  static T* Ins() { return ins_.Get(); }

  void OnUIShow(const UIArgs& args) override {
    ins_ = static_cast<T*>(this);
    UIBehaviour::OnUIShow(args);
  }
  void OnUIClose() override {
    UIBehaviour::OnUIClose();
    if (ins_.Get() == static_cast<T*>(this)) ins_.Reset();
  }

 private:
  // A weak handle: a screen destroyed by other code never leaves a dangling Ins.
  static inline Engine::Handle<T> ins_;
};

}  // namespace UI
