#include "framework/ui/focus/FocusInputListener.h"

#include <SDL.h>

#include <algorithm>
#include <initializer_list>

#include "engine/app/Runtime.h"
#include "engine/platform/Input.h"
#include "engine/time/Time.h"
#include "framework/ui/focus/ScreenKeys.h"

namespace Framework {
namespace {

bool Any(const std::vector<std::uint8_t>& keys, std::initializer_list<SDL_Scancode> codes) {
  for (SDL_Scancode code : codes) {
    if (code < static_cast<int>(keys.size()) && keys[code]) return true;
  }
  return false;
}

}  // namespace

FocusInputListener& FocusInputListener::Ins() { return Engine::Runtime::Get().Service<FocusInputListener>(); }

// After the UI's own input hook (order 0), so a press of this frame has reached the widgets.
FocusInputListener::FocusInputListener(Engine::Runtime& runtime)
    : inputHook_(runtime, Engine::FramePhase::Input, [this] { Poll(); }, 100) {}

void FocusInputListener::Poll() {
  delayTime = std::min(delayTime + Engine::Time::UnscaledDeltaTime(), kPointerUpSpacing);
  if (TextFieldTyping()) return;
  const Engine::InputState& input = Engine::Input::State();
  const auto& released = input.keysReleased;
  const auto& pressed = input.keysPressed;
  struct Direction {
    SDL_Scancode key;
    bool* latch;
    std::function<void()>* callback;
  };
  const Direction directions[] = {{SDL_SCANCODE_RIGHT, &IsRight, &OnRight},
                                  {SDL_SCANCODE_UP, &IsUp, &OnUp},
                                  {SDL_SCANCODE_LEFT, &IsLeft, &OnLeft},
                                  {SDL_SCANCODE_DOWN, &IsDown, &OnDown}};
  for (const Direction& d : directions) {
    if (!Any(released, {d.key})) {
      *d.latch = false;
    } else if (!*d.latch) {
      *d.latch = true;
      (*d.callback)();
    }
  }
  if (Any(pressed, {SDL_SCANCODE_RETURN, SDL_SCANCODE_KP_ENTER})) OnPointerDown();
  if (Any(released, {SDL_SCANCODE_RETURN, SDL_SCANCODE_KP_ENTER}) && delayTime >= kPointerUpSpacing) {
    delayTime = 0.0f;
    OnPointerUp();
  }
  if (Any(pressed, {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_PAUSE, SDL_SCANCODE_AC_BACK})) OnBackDown();
  if (Any(released, {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_PAUSE, SDL_SCANCODE_AC_BACK})) OnBackUp();
  if (Any(released, {SDL_SCANCODE_MENU, SDL_SCANCODE_APPLICATION, SDL_SCANCODE_RCTRL})) OnMenu();
  if (Any(released, {SDL_SCANCODE_HOME, SDL_SCANCODE_AC_HOME})) OnHome();
}

}  // namespace Framework
