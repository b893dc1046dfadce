#pragma once
// The bookkeeping of the screen stack:
//   UIItem   one shown screen object
//   UIGroup  the items shown together by one Cover or Overlay (e.g. backdrop + dialog)
//   UIPage   one full screen: its groups, first at the bottom, last on top
//
// Groups are shared: callers keep the group a Show returned (the home screen's group) and
// hand it to BackTo later; a group that has left the stack tells so with IsOnStack().

#include <list>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "framework/ui/stack/UIPrefab.h"

namespace UI {

class UIStack;

struct UIItem {
  UIPrefabPtr Prefab;
  Engine::Handle<Engine::GameObject> Instance;
  // The object's own canvas (when the stack gives every item one); none otherwise.
  Engine::Handle<Engine::Component> InstanceCanvas;
  // The stack behaviours found on the object's root when the item was made, in order.
  std::vector<Engine::Handle<Engine::Component>> UiStackBehaviours;
  // The sorting order last given to the item's canvas; -1 before the first pass.
  int SortingOrder = -1;
};

class UIGroup {
 public:
  std::vector<UIItem> Items;
  Engine::Handle<Engine::GameObject> groupObject;
  Engine::Handle<UIStack> Stack;

  bool IsOnStack() const { return onStack_; }
  // The first item whose template has this name, or nullptr.
  const UIItem* FindItem(const std::string& prefabName) const;
  // The first component T on the items' root objects, last item first (a dialog comes after
  // its backdrop); nullptr when none. `auto* dialog = group->GetScreen<HeroDialog>();`
  template <typename T>
  T* GetScreen() const {
    for (auto it = Items.rbegin(); it != Items.rend(); ++it) {
      if (Engine::GameObject* object = it->Instance.Get())
        if (T* screen = object->GetComponent<T>()) return screen;
    }
    return nullptr;
  }

 private:
  friend class UIStack;
  bool onStack_ = false;
};

using UIGroupPtr = std::shared_ptr<UIGroup>;

// The group of the screen `object` belongs to: that of the nearest object, itself or above it,
// with a screen behaviour shown on a stack; null when there is none.
UIGroupPtr ScreenGroupOf(const Engine::GameObject* object);

class UIPage {
 public:
  std::list<UIGroupPtr> Groups;

  bool Empty() const { return Groups.empty(); }
  const UIGroupPtr& Top() const { return Groups.back(); }
};

}  // namespace UI
