#pragma once
// The input snapshot of the current frame, filled by the App's event pump in the Input phase.
// Positions are in reference units (see Viewport.h).
//
//   if (Engine::Input::MouseButtonDown(SDL_BUTTON_LEFT)) Press(Engine::Input::MousePosition());
//   if (Engine::Input::KeyDown(SDL_SCANCODE_ESCAPE)) Back();
//   std::string typed = Engine::Input::TextInput();       // UTF-8 typed this frame
//
// "Down"/"Up" are true only in the frame the change happened; Mouse/Key report the held state.
// Layers that need the raw events (text editing) subscribe to them; raw listeners run before
// the snapshot is updated with the event. An overlay drawn over the game (the debug console)
// subscribes a capture instead: captures see each event first, and one that returns true takes
// it, so no later capture, no raw listener and not the snapshot (nor the UI) sees it. Tests feed events with
// Input::HandleEvent before Runtime::Step: queued events are applied at the start of the next
// Input phase, right after the per-frame flags are cleared (then the App pumps SDL's queue).
//
// SDL also reports touches as mouse events (event.button.which == SDL_TOUCH_MOUSEID); the
// snapshot keeps both, so read either the mouse or the touches, not both.

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/app/FramePhases.h"
#include "engine/core/Math.h"
#include "engine/platform/Viewport.h"

namespace Engine {

class Runtime;

struct TouchPoint {
  std::int64_t fingerId = 0;
  Vec2 position{};     // reference units
  bool began = false;  // this frame
  bool ended = false;  // this frame (the point is gone next frame)
};

class InputState {
 public:
  explicit InputState(Runtime& runtime);
  ~InputState();

  // Order of its Input hook: first of the frame (clears the flags, applies queued events).
  static constexpr int kBeginFrameOrder = -1'000'000;
  // Order of the App's event pump hook, right after.
  static constexpr int kPumpOrder = kBeginFrameOrder + 1;

  // Clears the per-frame flags and applies queued events (its own Input hook calls it).
  void BeginFrame();
  // Applies an event now (the event pump).
  void HandleEvent(const SDL_Event& event);
  // Applies an event at the start of the next Input phase (tests, other threads' posts).
  void Queue(const SDL_Event& event) { queued_.push_back(event); }
  void SetViewport(const Viewport& viewport) { viewport_ = viewport; }
  const Viewport& GetViewport() const { return viewport_; }

  int SubscribeRaw(std::function<void(const SDL_Event&)> listener);
  int SubscribeCapture(std::function<bool(const SDL_Event&)> capture);
  void UnsubscribeRaw(int id);  // a raw listener or a capture

  Vec2 mousePosition{};
  Vec2 mouseDelta{};
  float wheelY = 0.0f;        // this frame, positive away from the user
  std::uint32_t buttonsHeld = 0;      // bit (button - 1)
  std::uint32_t buttonsPressed = 0;
  std::uint32_t buttonsReleased = 0;
  std::vector<std::uint8_t> keysHeld;      // by SDL_Scancode
  std::vector<std::uint8_t> keysPressed;
  std::vector<std::uint8_t> keysReleased;
  std::string textInput;
  std::vector<TouchPoint> touches;

 private:
  Viewport viewport_;
  std::vector<SDL_Event> queued_;
  PhaseHook beginFrame_;
  bool Captured(const SDL_Event& event);

  std::vector<std::pair<int, std::function<void(const SDL_Event&)>>> rawListeners_;
  std::vector<std::pair<int, std::function<bool(const SDL_Event&)>>> captures_;
  int nextListenerId_ = 1;
};

// Static readers of the current Runtime's InputState (all false/zero without a Runtime).
class Input {
 public:
  static Vec2 MousePosition();
  static Vec2 MouseDelta();
  static float WheelY();
  static bool MouseButton(int button);       // SDL_BUTTON_LEFT, ...
  static bool MouseButtonDown(int button);
  static bool MouseButtonUp(int button);
  static bool Key(SDL_Scancode key);
  static bool KeyDown(SDL_Scancode key);
  static bool KeyUp(SDL_Scancode key);
  static const std::string& TextInput();
  static const std::vector<TouchPoint>& Touches();

  // Queues one event for the next frame, as the event pump would see it (positions in window
  // points).
  static void HandleEvent(const SDL_Event& event);
  static int SubscribeRaw(std::function<void(const SDL_Event&)> listener);
  static int SubscribeCapture(std::function<bool(const SDL_Event&)> capture);
  static void UnsubscribeRaw(int id);
  // The current Runtime's input state (created on first use).
  static InputState& State();
};

}  // namespace Engine
