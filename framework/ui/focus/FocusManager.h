#pragma once
// Keyboard (remote-control) focus: the arrow keys move a focus between the widgets a pointer
// could press right now, Enter presses the focused one, and a frame shows which it is.
//
//   Framework::FocusManager::Ins().SetEnable(true);   // the game does this at start
//
// Focusable: every active, interactable Selectable (buttons, toggles) whose centre the input
// rule routes to it, so a dialog's backdrop leaves only the dialog's widgets, and a covered or
// greyed button is never focused. The arrow keys pick the neighbour by FocusSearch; Enter (or
// the keypad's) presses and releases a pointer at the focused widget's centre through the UI's
// event system, so it clicks exactly what a finger there would. Escape stays with the back
// buttons (MenuBackBtn). Keys are left alone while a text field has the keyboard.
//
// The focus is chosen again whenever the focused widget stops being focusable (a dialog opens
// or closes, the screen changes): the first focusable widget in hierarchy order. The frame is
// shown from the first focus key and hidden again by a mouse press or a touch.
// Switched off (the default), it reads no keys and shows nothing.

#include <vector>

#include "engine/app/FramePhases.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "framework/ui/focus/FocusSearch.h"

namespace Engine {
class GameObject;
class Runtime;
}  // namespace Engine

namespace UI {
class Selectable;
}

namespace Framework {

class FocusManager {
 public:
  static constexpr int kFocusPointerId = -2;  // the event-system pointer of Enter's presses
  static constexpr int kFrameSortingOrder = 32000;

  // The current Runtime's manager.
  static FocusManager& Ins();
  explicit FocusManager(Engine::Runtime& runtime);

  void SetEnable(bool enable);
  bool Enable() const { return enable_; }

  // The focused widget's object, or null.
  Engine::GameObject* CurrentFocusItem() const { return current_.Get(); }
  void Focus(Engine::GameObject* item);
  // Arrow keys and Enter as the key handling applies them (tests and other devices).
  void Move(FocusDirType dir);
  void PointerDown();
  void PointerUp();
  // Every focusable widget now, in hierarchy order.
  std::vector<UI::Selectable*> Focusables() const;
  bool FrameVisible() const { return frameVisible_ && current_.Get() != nullptr; }
  // The focused widget's world rectangle (the frame is drawn around it).
  Engine::Rect FocusRect() const;

 private:
  void ReadKeys();
  void Refresh();
  void EnsureFrame();
  Engine::Vec2 Centre(const Engine::GameObject& object) const;

  bool enable_ = false;
  bool frameVisible_ = false;
  bool pointerHeld_ = false;
  Engine::Handle<Engine::GameObject> current_;
  Engine::Handle<Engine::GameObject> frame_;
  Engine::PhaseHook inputHook_;
  Engine::PhaseHook lateHook_;
};

}  // namespace Framework
