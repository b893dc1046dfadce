#pragma once
// The keys of the focus layer, read once a frame (Input phase, after the UI's own hook) and
// handed to ten callbacks; the FocusManager attaches its reactions when it is switched on.
//
//   right / left / up / down   the arrow key released (a game pad's D-pad arrives as the
//                              arrows); each fires once until its latch clears
//   pointer down / up          Return or keypad Enter pressed / released (the pad's A arrives
//                              as Return); an up at most once per 0.1 s
//   back down / up             Escape, Pause or the Android back key pressed / released (the
//                              pad's B arrives as Escape)
//   menu                       the Menu (application) key or Right Control released
//   home                       Home released
//
// Nothing is read while a text field types (it has the keys), nor in the frame after it stopped
// (the Return or Escape that ended its edit), and a release counts only after its press was
// read here; the debug console keeps its keys from the snapshot (Engine::Input::SubscribeCapture).

#include <functional>

#include "engine/app/FramePhases.h"

namespace Engine {
class Runtime;
}

namespace Framework {

class FocusInputListener {
 public:
  static constexpr float kPointerUpSpacing = 0.1f;  // seconds between two pointer-ups

  static FocusInputListener& Ins();
  explicit FocusInputListener(Engine::Runtime& runtime);

  std::function<void()> OnLeft = [] {}, OnRight = [] {}, OnUp = [] {}, OnDown = [] {};
  std::function<void()> OnPointerDown = [] {}, OnPointerUp = [] {};
  std::function<void()> OnBackDown = [] {}, OnBackUp = [] {};
  std::function<void()> OnMenu = [] {}, OnHome = [] {};

  float delayTime = kPointerUpSpacing;  // seconds since the last pointer-up, up to the spacing
  bool IsRight = false, IsLeft = false, IsUp = false, IsDown = false;

  // One frame's reading (the phase hook; tests with their own snapshot).
  void Poll();

 private:
  void ReadKeys();

  bool wasTyping_ = false;  // a text field had the keys at the end of the last reading
  bool enterSeen_ = false;  // this Enter's press was read here (its release presses)
  bool backSeen_ = false;
  Engine::PhaseHook inputHook_;
};

}  // namespace Framework
