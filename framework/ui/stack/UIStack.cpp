/*
 * Keeps pages of groups of spawned items and passes control between them through hooks. MakeGroup
 * builds a group, EnterGroup hands it the opener's arguments, the pause and resume methods follow
 * what happens above it, and CloseGroup ends it. The last entry of Pages is the top page. The
 * removal methods take a group out of its page first, then run its close hooks, then resume what
 * lies beneath if the top changed, and finally renumber the canvases of the top page.
 */
#include "framework/ui/stack/UIStack.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/ui/stack/UIBehaviour.h"
#include "framework/ui/stack/UIShowArgs.h"
#include "framework/ui/stack/UIStackCanvas.h"

// Index
//   1. Waking and queries
//   2. Making and entering groups
//   3. Pause, resume, close
//   4. Back, BackTo, Remove
//   5. Sorting orders

namespace UI {
namespace {

// Each handle is resolved just before its call, so a component destroyed by an earlier hook in the
// same walk is skipped. The callback gets the interface and the component, because some callers
// cast the component further or need its object.
template <typename F>
void ForEachBehaviour(const UIGroup& group, F&& f) {
  // Copy: a hook may change the stack.
  const std::vector<UIItem> items = group.Items;
  for (const UIItem& item : items) {
    for (const auto& handle : item.UiStackBehaviours) {
      Engine::Component* component = handle.Get();
      if (component == nullptr) continue;  // destroyed by other code
      if (auto* behaviour = dynamic_cast<IUIStackBehaviour*>(component)) f(*behaviour, *component);
    }
  }
}

// Switches the item objects only; group objects keep their own active state. Items already
// destroyed are skipped.
void SetPageVisible(const UIPage& page, bool visible) {
  for (const UIGroupPtr& group : page.Groups) {
    for (const UIItem& item : group->Items) {
      if (Engine::GameObject* object = item.Instance.Get()) object->SetActive(visible);
    }
  }
}

}  // namespace

// ---- 1. Waking and queries ----

void UIStack::Awake() { ThisCanvas = StackCanvas::FindOwn(gameObject()); }

// The home group is held weakly, so setting it does not keep a closed screen alive. Once it has
// expired or left the stack, the bottom page's first group takes its place.
UIGroupPtr UIStack::HomeGroup() const {
  if (UIGroupPtr home = homeGroup_.lock(); home && home->IsOnStack()) return home;
  if (Pages.empty() || Pages.front()->Empty()) return nullptr;
  return Pages.front()->Groups.front();
}

UIGroupPtr UIStack::TopGroup() const {
  const UIPage* page = TopPage();
  return page == nullptr || page->Empty() ? nullptr : page->Top();
}

// Compares pointers, not contents, and searches the covered pages as well as the top one.
bool UIStack::Contains(const UIGroupPtr& group) const {
  if (!group) return false;
  for (const auto& page : Pages) {
    if (std::find(page->Groups.begin(), page->Groups.end(), group) != page->Groups.end())
      return true;
  }
  return false;
}

int UIStack::BaseSortingOrder() const { return StackCanvas::Order(ThisCanvas.Get()); }

// ---- 2. Making and entering groups ----

UIGroupPtr UIStack::MakeGroup(const std::vector<UIPrefabPtr>& prefabs) {
  // Builds the group without adding it to Pages; until that is done, Contains does not find it,
  // although onStack_ is already set at the end of this function.
  auto group = std::make_shared<UIGroup>();
  group->Stack = this;
  Engine::GameObject* parent = gameObject();
  if (CreateGroupObject) {
    Engine::GameObject* groupObject = Engine::GameObject::Create("Group", gameObject());
    StackCanvas::StretchOverParent(groupObject);
    group->groupObject = groupObject;
    parent = groupObject;
  }
  for (const UIPrefabPtr& prefab : prefabs) {
    // A missing template or a failed spawn drops just that item, so Items can be shorter than the
    // template list, or even empty, and the group is still returned.
    if (!prefab) continue;
    Engine::GameObject* object = Spawn(prefab);
    if (object == nullptr) continue;
    // Items belong under the group object when there is one, otherwise directly under the stack
    // object.
    if (object->Parent() != parent) object->SetParent(parent);
    UIItem item;
    item.Prefab = prefab;
    item.Instance = object;
    if (CreateCanvasPerObject) item.InstanceCanvas = StackCanvas::EnsureItemCanvas(object);
    for (IUIStackBehaviour* behaviour : object->GetComponents<IUIStackBehaviour>()) {
      auto* component = dynamic_cast<Engine::Component*>(behaviour);
      if (component == nullptr) continue;
      item.UiStackBehaviours.emplace_back(component);
      if (auto* ui = dynamic_cast<UIBehaviour*>(component)) ui->group_ = group;
    }
    group->Items.push_back(std::move(item));
  }
  group->onStack_ = true;
  OnUIGroupCreated(*group);
  return group;
}

void UIStack::EnterGroup(const UIGroup& group, const UIArgs& args) {
  ForEachBehaviour(group, [&](IUIStackBehaviour& behaviour, Engine::Component& component) {
    // The untyped hook runs first. If the typed one rejects the arguments, the result is ignored
    // and the screen stays open with only OnUIShow called.
    behaviour.OnUIShow(args);
    if (auto* typed = dynamic_cast<IUIShowArgsReceiver*>(&component))
      typed->ReceiveShowArgs(args, component.gameObject()->Name());
  });
}

// ---- 3. Pause, resume, close ----

void UIStack::PauseGroup(const UIGroup& group, bool cover) {
  ForEachBehaviour(group, [&](IUIStackBehaviour& b, Engine::Component&) { b.OnUIPause(cover); });
}

void UIStack::ResumeGroup(const UIGroup& group, bool fromCover) {
  ForEachBehaviour(group, [&](IUIStackBehaviour& b, Engine::Component&) { b.OnUIResume(fromCover); });
}

void UIStack::PausePage(const UIPage& page) {
  // The copy keeps the walk valid, and the groups alive, if a hook adds or removes groups. Hiding
  // comes last, so the pause hooks run before the page's objects are deactivated.
  const std::list<UIGroupPtr> groups = page.Groups;
  for (const UIGroupPtr& group : groups) PauseGroup(*group, true);
  SetPageVisible(page, false);
}

void UIStack::ShowAndResumePage(const UIPage& page) {
  // The reverse of PausePage: objects are activated before the hooks, so OnUIResume finds its
  // screen active.
  SetPageVisible(page, true);
  const std::list<UIGroupPtr> groups = page.Groups;
  for (const UIGroupPtr& group : groups) ResumeGroup(*group, true);
}

void UIStack::CloseGroup(UIGroup& group, bool destroy) {
  // Cleared before the hooks, which therefore see a group that has already left the stack. The
  // callers in this file have also taken it out of Pages by now.
  group.onStack_ = false;
  ForEachBehaviour(group, [](IUIStackBehaviour& b, Engine::Component& component) {
    b.OnUIClose();
    if (auto* ui = dynamic_cast<UIBehaviour*>(&component)) ui->OnLeftStack();
  });
  // The destroy flag is passed on for the items only; the group object below is destroyed whatever
  // its value.
  for (const UIItem& item : group.Items) Despawn(item.Instance.Get(), destroy);
  if (Engine::GameObject* groupObject = group.groupObject.Get()) {
    groupObject->SetActive(false);
    Engine::GameObject::Destroy(groupObject);
  }
}

// ---- 4. Back, BackTo, Remove ----

void UIStack::Back(bool destroy) {
  if (Pages.empty()) {
    Engine::Log::Error("没有任何界面可以回退");
    return;
  }
  UIPage* page = Pages.back().get();
  if (page->Empty()) {  // an empty page (never left by the stack itself): drop it
    Pages.pop_back();
    Back(destroy);
    return;
  }
  // This local pointer keeps the group alive after pop_back, since CloseGroup still needs it.
  UIGroupPtr group = page->Top();
  page->Groups.pop_back();
  CloseGroup(*group, destroy);
  // The two outcomes differ in the flag given to OnUIResume. With pages [A] and [B, C], the first
  // Back closes C and resumes B with false, as B was never covered by a page. The second closes B,
  // drops its page, shows A again and resumes it with true.
  if (!page->Empty()) {
    ResumeGroup(*page->Top(), false);
    RecomputeSortingOrders();
    return;
  }
  Pages.pop_back();
  if (Pages.empty()) return;
  ShowAndResumePage(*Pages.back());
  RecomputeSortingOrders();
}

void UIStack::BackTo(const UIGroupPtr& group, bool destroy) {
  if (Pages.empty()) {
    Engine::Log::Error("fail");
    return;
  }
  if (!Contains(group)) {
    // Walking down to a group that is not here would empty the stack (a blank screen).
    Engine::Log::Error("fail");
    return;
  }
  // These flags record which resumes the target is owed. With pages [A, B] and [C], BackTo(A)
  // closes C and drops its page, then closes B and leaves its page standing. Both flags end up
  // true, so A gets OnUIResume(true) and then OnUIResume(false). Groups closed on the way are
  // never resumed in between.
  bool poppedPage = false;
  bool lastRemovalKeptPage = false;
  while (TopGroup() != group) {
    UIPage* page = Pages.back().get();
    if (page->Empty()) {
      Pages.pop_back();
      poppedPage = true;
      lastRemovalKeptPage = false;
      continue;
    }
    UIGroupPtr top = page->Top();
    page->Groups.pop_back();
    CloseGroup(*top, destroy);
    if (page->Empty()) {
      Pages.pop_back();
      poppedPage = true;
      lastRemovalKeptPage = false;
    } else {
      lastRemovalKeptPage = true;
    }
    if (Pages.empty()) return;  // cannot happen: the group was on the stack
  }
  if (poppedPage) ShowAndResumePage(*Pages.back());
  if (lastRemovalKeptPage) ResumeGroup(*group, false);
  RecomputeSortingOrders();
}

bool UIStack::Remove(const UIGroupPtr& group, bool destroy) {
  if (!group || !Contains(group)) return false;
  // Removing the top group has to wake what lies beneath it, so it takes the same path as Back.
  if (TopGroup() == group) {
    Back(destroy);
    return true;
  }
  // Below the top: leave quietly; the screens above neither pause nor resume.
  for (auto it = Pages.begin(); it != Pages.end(); ++it) {
    auto& groups = (*it)->Groups;
    auto found = std::find(groups.begin(), groups.end(), group);
    if (found == groups.end()) continue;
    groups.erase(found);
    // Erasing the page invalidates the iterator, so the loop must end here. An emptied page is not
    // left behind, because Back and BackTo expect a group on the page they reveal.
    if (groups.empty()) Pages.erase(it);
    break;
  }
  CloseGroup(*group, destroy);
  RecomputeSortingOrders();
  return true;
}

// ---- 5. Sorting orders ----

void UIStack::RecomputeSortingOrders() {
  if (!CreateCanvasPerObject || Pages.empty()) return;
  const int base = BaseSortingOrder();
  Engine::Component* stackCanvas = ThisCanvas.Get();
  int index = 0;
  for (const UIGroupPtr& group : Pages.back()->Groups) {
    for (UIItem& item : group->Items) {
      Engine::GameObject* object = item.Instance.Get();
      // Skipped before index advances, so hidden items leave no gap in the numbering.
      if (object == nullptr || !object->ActiveSelf()) continue;
      // With a base of 10 and an offset of 20, three active items get 10, 30 and 50.
      item.SortingOrder = base + CanvasSortOffset * index++;
      StackCanvas::ApplyOrder(item.InstanceCanvas.Get(), stackCanvas, item.SortingOrder);
    }
  }
}

}  // namespace UI
