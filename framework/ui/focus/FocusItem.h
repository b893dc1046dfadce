#pragma once
// A focusable element of the keyboard / game-pad focus, and the screen root it belongs to.
//
//   auto* item = button->AddComponent<Framework::FocusItem>();
//   item->Down = nextRow;                 // explicit neighbour for the Down key
//   item->DisableRight = true;            // Right keeps the focus here
//   item->OffsetPos = {0, -20};           // the focus position, moved
//
// An enabled item registers with the FocusManager two frames later (under its FocusRoot, the
// nearest one among its parents, or none) and leaves it when disabled; registration does
// nothing while the manager is switched off. The manager adds a plain item by itself to every
// interactable button, toggle or field it finds (so every screen is reachable without
// declarations); screens add items where they need neighbours, weights or other variants.
//
// An item can take the focus (IsActive) only when its object is active and the component
// enabled, its graphic (if any) takes hits, is not greyed and (unless IgnoreAlpha) is not
// transparent, no CanvasGroup on it is transparent, a button on it is interactable, and the
// input rule routes a press at its centre to it (a dialog's backdrop hides what lies under
// it; an item in a scroll view counts when the view itself is reachable, see FocusScrollView.h).
//
// Get(dir, list): the item itself when the direction is disabled or there is no list; an active
// explicit neighbour; else the best-placed item of the list (FocusSearch.h), or itself.
// The first-focus memory: an item pressed by the focus keys holds the first place (HoldFirst),
// so the focus returns to it after a dialog it opened closes; leaving it by a key releases it.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "framework/ui/focus/FocusSearch.h"

namespace UI {
class RectTransform;
}

namespace Framework {

class FocusRoot : public Engine::Component {
 public:
  int PriorityLevel = 0;  // the container of the highest level holds the focus
  int RootLayer = 0;      // roots of one non-zero layer below level 1 share their items
};

class FocusItem : public Engine::Component {
 public:
  bool ForceFirstFocus = false;   // taken first whenever the focus is chosen again
  bool FirstFocus = false;        // preferred when the focus is chosen again (HoldFirst)
  bool TraceFirstFocus = false;   // HoldFirst / ReleaseFirst also keep the key in the manager
  Engine::Handle<FocusRoot> Root; // found on registration
  Engine::Handle<UI::RectTransform> Target;         // the object's own rectangle by default
  Engine::Vec2 OffsetPos{};                         // added to the focus position, world units
  Engine::Handle<UI::RectTransform> ForceFocusPos;  // where the frame goes instead, when active
  bool IsShowEffect = true;       // presses are delivered only when set
  bool UseLerpEffect = true;      // the frame glides (true) or jumps (false) to the item
  bool IgnoreAlpha = false;       // a transparent graphic or group may still take the focus
  float DisWeight = 1.0f;
  float AngleWeight = 1.0f;
  float RootWeight = 0.0f;
  float Dot = 0.2f;
  bool DisableLeft = false, DisableRight = false, DisableUp = false, DisableDown = false;
  Engine::Handle<FocusItem> Left, Right, Up, Down;
  std::function<void()> OnLoseFocus, OnGetFocus;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  virtual FocusRoot* FindRoot();
  virtual bool IsActive() const;
  void SetIsActive(bool active) { isActive_ = active; }
  // The item the key in `dir` moves to, from `list` (null: no move).
  virtual FocusItem* Get(FocusDirType dir, const std::vector<FocusItem*>* list);
  virtual FocusItem* Search(FocusDirType dir, const std::vector<FocusItem*>& list);
  virtual void OnFocused();
  virtual void OnLostFocuse();
  virtual void OnPointerDown() {}
  virtual void OnPointerUp();
  // Presses the item as a finger at its centre would (see FocusClick.h), then holds the first
  // place and lets the manager choose again.
  virtual void DoPointerClick();
  // The centre of ForceFocusPos (when set, active and not `ignorePos`) or of the item's own
  // rectangle, plus OffsetPos; world units.
  virtual Engine::Vec2 GetFocusPos(bool ignorePos) const;

  void HoldFirst();
  void ReleaseFirst();
  // The item's key in the first-focus memory: the names of its root, grandparent, parent and
  // itself, joined.
  std::string EncodeString() const;

  Engine::Handle<FocusItem> Explicit(FocusDirType dir) const;
  bool DirectionDisabled(FocusDirType dir) const;
  FocusWeights Weights() const { return {DisWeight, AngleWeight, RootWeight, Dot}; }

 protected:
  // The search of `list` with given weights and aligned bonus (the scroll-view buttons change
  // both); `grouping` gives the object whose sharing earns the bonus (default: the parent).
  FocusItem* SearchWith(FocusDirType dir, const std::vector<FocusItem*>& list, const FocusWeights& weights,
                        const std::function<const void*(const FocusItem&)>& grouping = {}) const;
  // Whether the input rule reaches the item (see the header).
  virtual bool Reachable() const;

 private:
  bool isActive_ = true;
};

}  // namespace Framework
