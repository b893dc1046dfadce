#pragma once
// The page stack: pages of groups of screen items, with the hooks of UIBehaviour.
//
//   Back(destroy)          removes the top group, and its page when it was the page's last
//   BackTo(group, destroy) removes groups until `group` is on top (refused when it is not
//                          on the stack: logs "fail" and changes nothing)
//   Remove(group, destroy) removes one given group wherever it lies (a dialog closing
//                          itself while something was opened above it)
//
// Cover and Overlay (which load templates by name) live in UIMod. Every shown item gets a
// canvas of its own, ordered CanvasSortOffset apart above the stack's canvas (items of the
// top page only, groups bottom to top; hidden objects take no order).
//
// Hooks run synchronously inside these calls, in the order documented in UIBehaviour.h; a
// hook may open or close screens (the walks use copies).

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/stack/UIArgs.h"
#include "framework/ui/stack/UIGroup.h"
#include "framework/ui/stack/UIPool.h"

namespace UI {

class UIStack : public UIPool {
 public:
  bool CreateGroupObject = true;
  bool CreateCanvasPerObject = true;
  int CanvasSortOffset = 20;
  // The stack object's own canvas (taken when the object wakes; may be none).
  Engine::Handle<Engine::Component> ThisCanvas;
  std::vector<std::unique_ptr<UIPage>> Pages;

  void Awake() override;

  virtual void Back(bool destroy);
  void BackTo(const UIGroupPtr& group, bool destroy);
  // True when the group was on this stack and is now removed.
  bool Remove(const UIGroupPtr& group, bool destroy);

  // The group a "back to home" returns to: the one set here, else the bottom page's first.
  void SetHomeGroup(const UIGroupPtr& group) { homeGroup_ = group; }
  UIGroupPtr HomeGroup() const;

  int PageCount() const { return static_cast<int>(Pages.size()); }
  UIPage* TopPage() const { return Pages.empty() ? nullptr : Pages.back().get(); }
  UIGroupPtr TopGroup() const;
  bool Contains(const UIGroupPtr& group) const;
  // The screen with behaviour T on this stack nearest the top (the top page first, its top
  // group first); nullptr when none is open. `menu->Screen<ReviveDialog>()`
  template <typename T>
  T* Screen() const {
    for (auto page = Pages.rbegin(); page != Pages.rend(); ++page) {
      for (auto group = (*page)->Groups.rbegin(); group != (*page)->Groups.rend(); ++group) {
        if (T* screen = (*group)->GetScreen<T>()) return screen;
      }
    }
    return nullptr;
  }
  // The stack canvas's order, the base of the items' orders.
  int BaseSortingOrder() const;

 protected:
  virtual void OnUIGroupCreated(UIGroup& /*group*/) {}

  // Makes a group of one item per template (null templates are skipped), spawned active.
  UIGroupPtr MakeGroup(const std::vector<UIPrefabPtr>& prefabs);
  void EnterGroup(const UIGroup& group, const UIArgs& args);
  void PauseGroup(const UIGroup& group, bool cover);
  void ResumeGroup(const UIGroup& group, bool fromCover);
  void PausePage(const UIPage& page);   // OnUIPause(true) on every item, then hides them
  void ShowAndResumePage(const UIPage& page);
  // OnUIClose on every item, then despawns them and drops the group object.
  void CloseGroup(UIGroup& group, bool destroy);
  void RecomputeSortingOrders();

 private:
  std::weak_ptr<UIGroup> homeGroup_;
};

}  // namespace UI
