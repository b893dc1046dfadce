#pragma once
// A screen stack that loads its templates by name, and its typed, published form.
//
//   class ModTip final : public UI::UIMod<ModTip> {};          // one stack object per type
//   auto home = UI::UIMod<ModMenu>::Ins()->Cover({"UI/MainBoard"});
//   UI::UIMod<ModMenu>::Ins()->Overlay({"UI/BlackBg", "UI/SettingDialog"}, UI::MakeArgs(1));
//
// UIMod<> (no type) is the plain stack; UIMod<T> publishes the stack object as T's instance
// from its wake step until it is destroyed.
//
// Cover(names, destroyBefore, args): pushes a page with one group of the named items; the
//   covered page is always kept (hidden) so Back can return to it: destroyBefore is
//   accepted for callers and has no effect.
// Overlay(names, args): lays a group over the current page (an empty stack gets a page).
// Spawn(name): an object of the named template from the pool, not put on the stack.
// A name without a template is logged and skipped.

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "framework/ui/stack/UIStack.h"

namespace UI {

template <typename T = void>
class UIMod;

template <>
class UIMod<void> : public UIStack {
 public:
  using UIPool::Spawn;
  virtual Engine::GameObject* Spawn(const std::string& name);
  virtual UIGroupPtr Cover(const std::vector<std::string>& names, bool destroyBefore = false,
                           const UIArgs& args = {});
  virtual UIGroupPtr Overlay(const std::vector<std::string>& names, const UIArgs& args = {});
  virtual UIPrefabPtr GetPrefab(const std::string& name);

 private:
  std::vector<UIPrefabPtr> LoadAll(const std::vector<std::string>& names);
};

template <typename T>
class UIMod : public UIMod<void> {
 public:
  static T* Ins() { return ins_.Get(); }

  void Awake() override {
    UIMod<void>::Awake();
    ins_ = Engine::Handle<T>(static_cast<T*>(this));
  }
  void OnDestroy() override {
    if (ins_.Get() == static_cast<T*>(this)) ins_.Reset();
  }

 private:
  static inline Engine::Handle<T> ins_;
};

}  // namespace UI
