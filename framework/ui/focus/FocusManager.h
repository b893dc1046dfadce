#pragma once
// Keyboard and game-pad focus: the arrow keys move a focus between focus items, Enter presses
// the focused one, Escape (the pad's B) presses the back or close button of the top screen, and
// a frame shows the focus.
//
//   Framework::FocusManager::Ins().SetEnable(true);   // the game does this at start
//
// Sections: registration (containers by root), choosing the focus, keys, the back rule.
//
// Registration. Items (FocusItem.h) register two frames after they are enabled, in containers
// by their FocusRoot (none is a root like any other), and leave when disabled. While switched
// on, the manager also gives every interactable Selectable it finds a plain FocusItem (a
// FocusScrollViewButton inside a scroll view), so every button of every screen takes part.
// Switched off (the default), nothing registers, no focus exists and no key is answered.
//
// Choosing. The candidates are LastFocusItems: the items of the container whose root has the
// highest PriorityLevel (the later container on a tie; only containers with an item that can
// take the focus count), or, for a root of a non-zero RootLayer below level 1, of every
// container of that layer. After a registration change, or when the focused item can no longer
// take the focus (a dialog covers it), the focus goes to: the first active ForceFirstFocus
// item; else the current one when it still can; else the first active item holding the first
// place (FirstFocus, or its key in the memory); else the first active item.
//
// Keys (FocusInputListener.h): an arrow moves to current->Get(dir, CurrentFocusItems()); Enter
// presses the focused item (pointer down on press, the click on release); menu and home press
// the last menu / home item (FocusKeyItems.h).
//
// The back rule (one for every screen): the back key's release presses the cancel item
// (FocusCancelItem: a screen's back or close button) of the top screen: the last registered
// cancel item that is active, sits on the top group of its screen stack and is reached by the
// input rule; failing one, such an item on no screen (a development scene's exit button). While
// a FocusShieldCancelItem is registered, only a cancel item on the top container's root answers.
// A screen without a cancel item ignores the key.

#include <functional>
#include <string>
#include <vector>

#include "engine/app/FramePhases.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "framework/ui/focus/FocusClick.h"
#include "framework/ui/focus/FocusSearch.h"

namespace Engine {
class Component;
class GameObject;
class Runtime;
}  // namespace Engine

namespace Framework {

class FocusItem;
class FocusRoot;
class FocusCancelItem;
class FocusShieldCancelItem;
class FocusMenuItem;
class FocusHomeItem;

struct FocusContainer {
  Engine::Handle<FocusRoot> Root;  // none: the items without a root
  std::vector<Engine::Handle<FocusItem>> Items;  // registration order
};

class FocusManager {
 public:
  static constexpr int kFocusPointerId = Framework::kFocusPointerId;
  static constexpr int kFrameSortingOrder = 32000;
  static constexpr int kRegisterDelayFrames = 2;
  static constexpr int kFocusDelayFrames = 4;

  // The current Runtime's manager.
  static FocusManager& Ins();
  explicit FocusManager(Engine::Runtime& runtime);

  void SetEnable(bool enable);
  bool Enable() const { return enable_; }
  bool ClickEnable = false;
  bool BackEnable = false;
  bool canUpdate = false;
  std::function<void()> OnLoseFocus = [] {};
  std::function<void(FocusItem*)> OnGetFocus = [](FocusItem*) {};

  // Registration (nothing while switched off).
  void RegisterLater(FocusItem* item);
  void Register(FocusRoot* root, FocusItem* item, const std::function<void()>& onDone = {});
  void UnRegister(FocusRoot* root, FocusItem* item);
  void OnUpdateList();
  const std::vector<FocusContainer>& Containers() const { return containers_; }

  // The first-focus memory (item keys, FocusItem::EncodeString).
  void AddFirstFocus(const std::string& key);
  void RemoveFirstFocus(const std::string& key);
  bool ContainsFirstFocus(const std::string& key) const;

  // The focus.
  FocusItem* CurrentFocus() const;
  Engine::GameObject* CurrentFocusItem() const;
  void Focus(FocusItem* item);
  void FocusDelayed(FocusItem* item);
  // Focuses the item on `object` (none: the focus is cleared).
  void Focus(Engine::GameObject* object);
  const FocusContainer* LastFocusContainer();
  std::vector<FocusItem*> LastFocusItems();
  std::vector<FocusItem*> CurrentFocusItems() const;
  // The candidates that can take the focus now, in container order.
  std::vector<FocusItem*> Focusables();

  // The reactions to the keys (tests and other devices call them as the keys do).
  void Move(FocusDirType dir);
  void PointerDown();
  void PointerUp();
  void BackDown();
  void BackUp();
  void MenuKey();
  void HomeKey();
  // The cancel item the back key would press now, or null.
  FocusCancelItem* CancelTarget();

  // The key components' lists (FocusKeyItems.h).
  void AddKeyItem(FocusCancelItem* item);
  void AddKeyItem(FocusShieldCancelItem* item);
  void AddKeyItem(FocusMenuItem* item);
  void AddKeyItem(FocusHomeItem* item);
  void RemoveKeyItem(const Engine::Component* item);

  bool FrameVisible() const;
  // The focused item's world rectangle (the frame is drawn around it).
  Engine::Rect FocusRect() const;

 private:
  void InitFocus();
  void LateUpdate();
  void AddAutoItems();
  void ChooseFocus();
  void EnsureFrame();
  void PruneContainers();

  bool enable_ = false;
  bool needUpdate_ = false;
  int updateInFrames_ = -1;   // the list update, frames to wait (-1: none pending)
  bool frameVisible_ = false;
  bool listenerAttached_ = false;
  Engine::Handle<FocusItem> current_;
  std::vector<FocusContainer> containers_;
  std::vector<std::string> firstFocusItems_;
  struct Pending {
    Engine::Handle<FocusItem> item;
    int frames;
  };
  std::vector<Pending> pending_;
  Engine::Handle<FocusItem> delayed_;
  int delayedFrames_ = -1;
  std::vector<Engine::Handle<FocusCancelItem>> cancelItems_;
  std::vector<Engine::Handle<FocusShieldCancelItem>> shieldCancelItems_;
  std::vector<Engine::Handle<FocusMenuItem>> menuItems_;
  std::vector<Engine::Handle<FocusHomeItem>> homeItems_;
  Engine::Handle<Engine::GameObject> frame_;
  Engine::PhaseHook lateHook_;
};

}  // namespace Framework
