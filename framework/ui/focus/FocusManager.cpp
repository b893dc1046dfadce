/*
 * Runs the focus as a per-frame state machine on top of key reactions that act at once. Items wait
 * in pending_, move into containers_ by root, and each change to those lists starts a short
 * countdown after which LateUpdate asks ChooseFocus for a new choice. Changes of focus while the
 * layer is on go through Focus, which tells the old item, the new item and then the OnGetFocus
 * listeners. The arrow keys move among the containers of the current item's root, while
 * ChooseFocus draws on the top container or its layer. Back, menu and home use lists of their own,
 * which stay filled while the layer is off.
 */
#include "framework/ui/focus/FocusManager.h"

#include <algorithm>

#include "engine/app/Runtime.h"
#include "engine/platform/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UISystem.h"
#include "framework/ui/focus/FocusFinger.h"
#include "framework/ui/focus/FocusInputListener.h"
#include "framework/ui/focus/FocusItem.h"
#include "framework/ui/focus/FocusKeyItems.h"
#include "framework/ui/focus/FocusScrollView.h"
#include "framework/ui/stack/UIGroup.h"
#include "framework/ui/stack/UIStack.h"

namespace Framework {
namespace {

// Drops the handles whose component no longer exists; a component that is merely disabled keeps
// its place in the order.
template <typename T>
void EraseDead(std::vector<Engine::Handle<T>>& list) {
  std::erase_if(list, [](const Engine::Handle<T>& h) { return h.Get() == nullptr; });
}

// Walks from the end, so the latest registered component that is active and enabled wins. Disabled
// ones are skipped, and null means that none qualifies.
template <typename T>
T* LastLive(const std::vector<Engine::Handle<T>>& list) {
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    if (T* item = it->Get(); item && item->IsActiveAndEnabled()) return item;
  }
  return nullptr;
}

// Where the screen holding `object` stands: 2 the top group of its stack, 1 on no stack, 0 under
// another group (or leaving).
int ScreenRank(const Engine::GameObject& object) {
  const UI::UIGroupPtr group = UI::ScreenGroupOf(&object);
  if (!group) return 1;
  const UI::UIStack* stack = group->Stack.Get();
  // The whole conjunction decides between 2 and 0. A group that has left its stack therefore ranks
  // 0, even if the stack pointer is still set.
  return group->IsOnStack() && stack != nullptr && stack->TopGroup() == group ? 2 : 0;
}

// Every active object of the scene, depth first in hierarchy order (runs every frame: each
// object is asked by type, a remembered lookup, rather than a cast tried on every component).
template <typename F>
void ForEachActiveObject(F&& visit) {
  std::vector<Engine::GameObject*> stack;
  const Engine::World& world = Engine::Runtime::Get().GetWorld();
  // Roots and children are pushed last to first so that they pop in hierarchy order: with roots A
  // (children B, C) and D, the visits run A, B, C, D.
  for (int i = world.RootCount(); i-- > 0;) stack.push_back(world.GetRoot(i));
  while (!stack.empty()) {
    Engine::GameObject* object = stack.back();
    stack.pop_back();
    // Skipping an object skips its whole subtree, since its children are never pushed.
    if (!object->ActiveInHierarchy() || object->IsDestroying()) continue;
    visit(object);
    // Children are read after the visit, so the visitor may add components or children to the
    // object it is given. It must not delete objects still waiting here, because the stack holds
    // plain pointers.
    for (int i = object->ChildCount(); i-- > 0;) stack.push_back(object->GetChild(i));
  }
}

}  // namespace

FocusManager& FocusManager::Ins() { return Engine::Runtime::Get().Service<FocusManager>(); }

// The choice once the frame's changes are in (after the components' LateUpdate, order 0).
FocusManager::FocusManager(Engine::Runtime& runtime)
    : lateHook_(runtime, Engine::FramePhase::LateUpdate, [this] { LateUpdate(); }, 100) {}

// Does nothing when the state does not change. enable_ is set before InitFocus because
// RegisterLater refuses items while it is false. Switching off clears the focus, the containers
// and the pending items, but keeps the first-focus keys and the key item lists for the next switch
// on.
void FocusManager::SetEnable(bool enable) {
  if (enable == enable_) return;
  enable_ = enable;
  if (enable) {
    InitFocus();
    return;
  }
  // Off: nothing is focused or shown; the lists are rebuilt by the next switch on.
  if (FocusItem* item = current_.Get()) item->OnLostFocuse();
  current_ = {};
  containers_.clear();
  pending_.clear();
  frameVisible_ = false;
  ClickEnable = BackEnable = canUpdate = false;
}

// Resets the public flags, wires the keys once and queues the items that are already enabled.
// RegisterLater lowers canUpdate again for each queued item, so the flags have to be raised before
// the walk, not after it.
void FocusManager::InitFocus() {
  OnLoseFocus();
  ClickEnable = BackEnable = canUpdate = true;
  // The wiring is done once per manager: each handler tests enable_ itself, so it can stay
  // attached while the layer is off. A second pass would wrap OnGetFocus again and call SetData
  // twice for each focus.
  if (!listenerAttached_) {
    listenerAttached_ = true;
    FocusInputListener& keys = FocusInputListener::Ins();
    keys.OnLeft = [this] { if (enable_) Move(FocusDirType::Left); };
    keys.OnRight = [this] { if (enable_) Move(FocusDirType::Right); };
    keys.OnUp = [this] { if (enable_) Move(FocusDirType::Up); };
    keys.OnDown = [this] { if (enable_) Move(FocusDirType::Down); };
    keys.OnPointerDown = [this] { if (enable_) PointerDown(); };
    keys.OnPointerUp = [this] { if (enable_) PointerUp(); };
    keys.OnBackDown = [this] { if (enable_) BackDown(); };
    keys.OnBackUp = [this] { if (enable_) BackUp(); };
    keys.OnMenu = [this] { if (enable_) MenuKey(); };
    keys.OnHome = [this] { if (enable_) HomeKey(); };
    // The listener present at the first switch on is kept and runs before the finger is updated.
    // Assigning OnGetFocus later replaces this wrapper, and with it the finger's update.
    std::function<void(FocusItem*)> previous = OnGetFocus;
    OnGetFocus = [previous](FocusItem* item) {
      previous(item);
      if (FocusFinger* finger = FocusFinger::Ins()) finger->SetData(item);
    };
  }
  // Items enabled while the layer was off register now.
  ForEachActiveObject([this](Engine::GameObject* object) {
    object->ForEachComponent<FocusItem>([&](FocusItem* item) {
      if (item->IsActiveAndEnabled()) RegisterLater(item);
    });
  });
}

// ---- registration ----

void FocusManager::RegisterLater(FocusItem* item) {
  // Queues the item instead of registering it, and holds back canUpdate until a due item gets
  // through Register in LateUpdate. With a delay of 2, the second LateUpdate after this call takes
  // it.
  if (!enable_ || item == nullptr) return;
  canUpdate = false;
  pending_.push_back({Engine::Handle<FocusItem>(item), kRegisterDelayFrames});
}

// Finds or creates the container of `root` and adds the item once. A repeated call adds nothing
// but still runs onDone and restarts the list countdown. The null root is a key like any other, so
// items without a root share one container.
void FocusManager::Register(FocusRoot* root, FocusItem* item, const std::function<void()>& onDone) {
  if (!enable_) return;
  const Engine::Handle<FocusRoot> key(root);
  auto it = std::find_if(containers_.begin(), containers_.end(), [&](const FocusContainer& c) { return c.Root == key; });
  if (it == containers_.end()) {
    containers_.push_back({key, {}});
    // push_back may have moved the vector's storage, so the iterator is taken afresh.
    it = std::prev(containers_.end());
  }
  const Engine::Handle<FocusItem> handle(item);
  if (item != nullptr && std::find(it->Items.begin(), it->Items.end(), handle) == it->Items.end()) it->Items.push_back(handle);
  if (onDone) onDone();
  OnUpdateList();
}

// Takes the item out of both the waiting list and its container, so `root` must be the one it was
// registered under. An emptied container is removed, and a later registration for that root goes
// to the end, where it wins ties of PriorityLevel.
void FocusManager::UnRegister(FocusRoot* root, FocusItem* item) {
  if (!enable_) return;
  const Engine::Handle<FocusItem> handle(item);
  std::erase_if(pending_, [&](const Pending& p) { return p.item == handle; });
  const Engine::Handle<FocusRoot> key(root);
  for (auto it = containers_.begin(); it != containers_.end(); ++it) {
    if (it->Root != key) continue;
    std::erase(it->Items, handle);
    // Erasing here invalidates the iterator, which is harmless because the loop ends right after;
    // Register keeps one container for each root.
    if (it->Items.empty()) containers_.erase(it);
    break;
  }
  // The list update is the one that follows a registration: waits one frame.
  updateInFrames_ = 1;
}

// Starts the countdown that LateUpdate runs. Set to 1 before the check in frame N, it drops to 0
// in N and triggers the choice in N+1, ending at -1. A further call starts it again, so a burst of
// registrations over several frames leads to one choice after the last.
void FocusManager::OnUpdateList() { updateInFrames_ = 1; }

// Keys are kept as a set in insertion order, so one RemoveFirstFocus undoes any number of adds.
void FocusManager::AddFirstFocus(const std::string& key) {
  if (!ContainsFirstFocus(key)) firstFocusItems_.push_back(key);
}
void FocusManager::RemoveFirstFocus(const std::string& key) { std::erase(firstFocusItems_, key); }
bool FocusManager::ContainsFirstFocus(const std::string& key) const {
  return std::find(firstFocusItems_.begin(), firstFocusItems_.end(), key) != firstFocusItems_.end();
}

// Removes items that are gone or being destroyed, then containers left empty. Items that are
// merely inactive stay, as they may take the focus again later.
void FocusManager::PruneContainers() {
  for (FocusContainer& container : containers_) {
    std::erase_if(container.Items, [](const Engine::Handle<FocusItem>& h) {
      const FocusItem* item = h.Get();
      return item == nullptr || item->IsDestroying();
    });
  }
  std::erase_if(containers_, [](const FocusContainer& c) { return c.Items.empty(); });
}

// ---- the candidates ----

namespace {
// A container without a live root counts as level 0 and layer 0.
int Priority(const FocusContainer& c) { return c.Root.Get() ? c.Root.Get()->PriorityLevel : 0; }
int Layer(const FocusContainer& c) { return c.Root.Get() ? c.Root.Get()->RootLayer : 0; }
bool HasActive(const FocusContainer& c) {
  return std::any_of(c.Items.begin(), c.Items.end(), [](const auto& h) { return h.Get() && h.Get()->IsActive(); });
}
}  // namespace

// Returns a pointer into containers_, valid until that vector next changes, so use it at once.
// Null means that no container has an item able to take the focus.
const FocusContainer* FocusManager::LastFocusContainer() {
  PruneContainers();
  const FocusContainer* best = nullptr;
  for (const FocusContainer& container : containers_) {
    if (!HasActive(container)) continue;
    // The comparison is >= so that the later container wins a tie: levels 0, 2, 2 give the third.
    if (best == nullptr || Priority(container) >= Priority(*best)) best = &container;
  }
  return best;
}

// Returns live items in container order, including inactive ones, so callers test IsActive
// themselves.
std::vector<FocusItem*> FocusManager::LastFocusItems() {
  std::vector<FocusItem*> items;
  const FocusContainer* last = LastFocusContainer();
  if (last == nullptr) return items;
  const int layer = Layer(*last);
  // A top container of layer 3 and level 0 brings in the items of every container of layer 3. At
  // level 1 it stands alone, as does any container of layer 0.
  const bool shared = layer != 0 && Priority(*last) < 1;
  for (const FocusContainer& container : containers_) {
    if (shared ? Layer(container) != layer : &container != last) continue;
    for (const auto& handle : container.Items) {
      if (FocusItem* item = handle.Get()) items.push_back(item);
    }
  }
  return items;
}

// Goes by the focused item's own root, not by the top container or its layer, so an arrow key
// stays among the items of that root. Empty when nothing is focused.
std::vector<FocusItem*> FocusManager::CurrentFocusItems() const {
  std::vector<FocusItem*> items;
  const FocusItem* current = current_.Get();
  if (current == nullptr) return items;
  for (const FocusContainer& container : containers_) {
    if (container.Root != current->Root) continue;
    for (const auto& handle : container.Items) {
      if (FocusItem* item = handle.Get()) items.push_back(item);
    }
  }
  return items;
}

std::vector<FocusItem*> FocusManager::Focusables() {
  std::vector<FocusItem*> items = LastFocusItems();
  std::erase_if(items, [](const FocusItem* item) { return !item->IsActive(); });
  return items;
}

// ---- the focus ----

FocusItem* FocusManager::CurrentFocus() const { return current_.Get(); }

Engine::GameObject* FocusManager::CurrentFocusItem() const {
  const FocusItem* item = current_.Get();
  return item ? item->gameObject() : nullptr;
}

void FocusManager::Focus(FocusItem* item) {
  // Focusing the same item again, or clearing when nothing is focused, triggers no reaction.
  if (item == current_.Get()) return;
  if (FocusItem* previous = current_.Get()) previous->OnLostFocuse();
  // current_ changes between the two reactions: the old item still finds itself focused in
  // OnLostFocuse, and the new one is already current in OnFocused and OnGetFocus.
  current_ = item;
  if (item == nullptr) {
    OnLoseFocus();
    return;
  }
  item->OnFocused();
  OnGetFocus(item);
}

void FocusManager::Focus(Engine::GameObject* object) { Focus(object ? object->GetComponent<FocusItem>() : nullptr); }

// Holds a single request: a later call replaces the item and restarts the wait. Counting from 4
// down through 0, the fifth LateUpdate after the call applies it.
void FocusManager::FocusDelayed(FocusItem* item) {
  delayed_ = item;
  delayedFrames_ = kFocusDelayFrames;
}

void FocusManager::ChooseFocus() {
  const std::vector<FocusItem*> list = LastFocusItems();
  if (list.empty()) {
    Focus(static_cast<FocusItem*>(nullptr));
    return;
  }
  FocusItem* chosen = nullptr;
  // The forced item is looked for before the current one is considered, so it takes the focus even
  // from an item that could keep it.
  for (FocusItem* item : list) {
    if (item->ForceFirstFocus && item->IsActive()) {
      chosen = item;
      break;
    }
  }
  FocusItem* current = current_.Get();
  // Being active is not enough to stay: the current item must also be among the candidates, so a
  // container of higher level that opens takes the focus away.
  if (chosen == nullptr && current != nullptr && current->IsActive() &&
      std::find(list.begin(), list.end(), current) != list.end()) {
    return;  // the focus stays where it is
  }
  for (FocusItem* item : list) {
    if (chosen != nullptr) break;
    if (item->IsActive() && (item->FirstFocus || ContainsFirstFocus(item->EncodeString()))) chosen = item;
  }
  for (FocusItem* item : list) {
    if (chosen != nullptr) break;
    if (item->IsActive()) chosen = item;
  }
  // Reached with the current item when that one is the forced choice; returning here leaves its
  // UseLerpEffect alone.
  if (chosen == current) return;
  if (chosen != nullptr) chosen->UseLerpEffect = false;  // the frame jumps to a new choice
  Focus(chosen);
}

// Gives a plain item to every Selectable without one (a scroll-view button inside a scroll view).
void FocusManager::AddAutoItems() {
  ForEachActiveObject([](Engine::GameObject* object) {
    const UI::Selectable* selectable = object->GetComponent<UI::Selectable>();
    // The test for an existing item keeps this from adding a second one on the next frame's pass.
    if (selectable != nullptr && selectable->enabled() && object->GetComponent<FocusItem>() == nullptr) AddFocusItem(object);
  });
}

// The order matters: registrations first, then the countdowns, then the check of the current
// focus, so the choice sees this frame's lists. The finger comes last and shows the result.
void FocusManager::LateUpdate() {
  if (!enable_) return;
  const Engine::InputState& input = Engine::Input::State();
  if (input.buttonsPressed != 0 || !input.touches.empty()) frameVisible_ = false;
  AddAutoItems();
  // Registrations due this frame.
  std::vector<Pending> due;
  for (Pending& p : pending_) {
    // Due entries are copied out and erased before any is registered, so pending_ is not being
    // walked while FindRoot and the callback run.
    if (--p.frames <= 0) due.push_back(p);
  }
  std::erase_if(pending_, [](const Pending& p) { return p.frames <= 0; });
  for (const Pending& p : due) {
    if (FocusItem* item = p.item.Get(); item && item->IsActiveAndEnabled()) {
      // The root is looked up here, just before it is used as the key, so an item moved in the
      // hierarchy while waiting lands in the container of its present root.
      item->FindRoot();
      Register(item->Root.Get(), item, [this] { canUpdate = true; });
    }
  }
  if (updateInFrames_ >= 0 && updateInFrames_-- == 0) needUpdate_ = canUpdate;
  if (delayedFrames_ >= 0 && delayedFrames_-- == 0) {
    FocusItem* item = delayed_.Get();
    const FocusItem* current = current_.Get();
    // A delayed request is dropped if the focus has meanwhile gone to an item of another root, so
    // it cannot pull the focus out of a screen opened during the wait.
    if (item != nullptr && (current == nullptr || current->Root == item->Root)) Focus(item);
  }
  // A focus that can no longer be pressed (covered, hidden, greyed) is chosen again.
  if (FocusItem* current = current_.Get(); current == nullptr || !current->IsActive()) needUpdate_ = true;
  // With nothing focused, the check above asks for a choice every frame whatever canUpdate says,
  // so a registered item that becomes active again is picked up without a new registration.
  if (needUpdate_) {
    needUpdate_ = false;
    ChooseFocus();
  }
  if (frameVisible_) EnsureFrame();
  if (FocusFinger* finger = FocusFinger::Ins()) finger->visible = FrameVisible();
}

// ---- keys ----

void FocusManager::Move(FocusDirType dir) {
  frameVisible_ = true;
  FocusItem* current = current_.Get();
  // Without a focus, the arrow key shows the frame and requests a choice; moving starts with the
  // next press.
  if (current == nullptr) {
    needUpdate_ = canUpdate;
    return;
  }
  const std::vector<FocusItem*> list = CurrentFocusItems();
  // What Get returns goes straight to Focus, where the current item changes nothing and null
  // clears the focus.
  Focus(current->Get(dir, &list));
}

void FocusManager::PointerDown() {
  frameVisible_ = true;
  if (FocusItem* item = current_.Get()) item->OnPointerDown();
}

void FocusManager::PointerUp() {
  if (FocusItem* item = current_.Get()) item->OnPointerUp();
}

// Works the target out afresh on every call, so press and release are resolved separately. Null
// means that the key does nothing.
FocusCancelItem* FocusManager::CancelTarget() {
  EraseDead(cancelItems_);
  EraseDead(shieldCancelItems_);
  const bool shielded = LastLive(shieldCancelItems_) != nullptr;
  const FocusContainer* top = shielded ? LastFocusContainer() : nullptr;
  // With a shield up, a cancel item must match the top container's root; with no such container
  // there is nothing to match.
  if (shielded && top == nullptr) return nullptr;
  // A screen's button before one on no screen (a development scene's exit under a dialog).
  for (int rank = 2; rank >= 1; --rank) {
    for (auto it = cancelItems_.rbegin(); it != cancelItems_.rend(); ++it) {
      FocusCancelItem* item = it->Get();
      if (item == nullptr || !item->IsActiveAndEnabled()) continue;
      const Engine::GameObject& object = *item->gameObject();
      if (ScreenRank(object) != rank || !FocusReachable(object)) continue;
      // Roots are compared as handles, so a cancel item without a root matches a top container
      // without one.
      if (shielded && Engine::Handle<FocusRoot>(item->Root()) != top->Root) continue;
      return item;
    }
  }
  return nullptr;
}

void FocusManager::BackDown() {
  if (FocusCancelItem* item = CancelTarget()) item->OnBackDown();
}

void FocusManager::BackUp() {
  if (FocusCancelItem* item = CancelTarget()) item->OnBackUp();
}

void FocusManager::MenuKey() {
  EraseDead(menuItems_);
  if (FocusMenuItem* item = LastLive(menuItems_)) item->OnMenu();
}

void FocusManager::HomeKey() {
  EraseDead(homeItems_);
  if (FocusHomeItem* item = LastLive(homeItems_)) item->OnHome();
}

void FocusManager::AddKeyItem(FocusCancelItem* item) { cancelItems_.emplace_back(item); }
void FocusManager::AddKeyItem(FocusShieldCancelItem* item) { shieldCancelItems_.emplace_back(item); }
void FocusManager::AddKeyItem(FocusMenuItem* item) { menuItems_.emplace_back(item); }
void FocusManager::AddKeyItem(FocusHomeItem* item) { homeItems_.emplace_back(item); }

// The caller passes the base class, so all four lists are searched for the same address. Handles
// already dead are dropped in the same pass.
void FocusManager::RemoveKeyItem(const Engine::Component* item) {
  auto drop = [item](auto& list) {
    std::erase_if(list, [item](const auto& h) { return h.Get() == nullptr || h.Get() == item; });
  };
  drop(cancelItems_);
  drop(shieldCancelItems_);
  drop(menuItems_);
  drop(homeItems_);
}

// ---- the frame ----

bool FocusManager::FrameVisible() const { return frameVisible_ && current_.Get() != nullptr; }

// Returns an empty rectangle when nothing is focused or the focused object has no RectTransform.
Engine::Rect FocusManager::FocusRect() const {
  const Engine::GameObject* object = CurrentFocusItem();
  const auto* rect = object ? object->GetComponent<UI::RectTransform>() : nullptr;
  return rect ? rect->WorldRect() : Engine::Rect{};
}

// Creates the finger the first time the frame is to be shown, and again if its object has been
// destroyed.
void FocusManager::EnsureFrame() {
  if (frame_.Get() != nullptr) return;
  FocusFinger* finger = FocusFinger::Create(kFrameSortingOrder);
  frame_ = finger->gameObject();
  // The focus was usually set before this finger existed, when OnGetFocus had none to update, so
  // the new one gets its position and item here.
  if (FocusItem* item = current_.Get()) {
    finger->SetPositionDir(item->GetFocusPos(false));
    finger->SetData(item);
  }
}

}  // namespace Framework
