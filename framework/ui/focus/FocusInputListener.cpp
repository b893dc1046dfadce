#include "framework/ui/focus/FocusInputListener.h"

#include <SDL.h>

#include <algorithm>
#include <initializer_list>
#include <utility>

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
  // A field that typed until this frame took this frame's keys (Return or Escape ends its
  // edit before this hook runs); their releases are the field's too.
  const bool typing = TextFieldTyping() || wasTyping_;
  if (typing) {
    wasTyping_ = TextFieldTyping();
    enterSeen_ = backSeen_ = false;
    return;
  }
  ReadKeys();
  wasTyping_ = TextFieldTyping();  // Enter may just have started an edit
}

void FocusInputListener::ReadKeys() {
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
  static constexpr std::initializer_list<SDL_Scancode> kEnter = {SDL_SCANCODE_RETURN, SDL_SCANCODE_KP_ENTER};
  static constexpr std::initializer_list<SDL_Scancode> kBack = {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_PAUSE, SDL_SCANCODE_AC_BACK};
  if (Any(pressed, kEnter)) {
    enterSeen_ = true;
    OnPointerDown();
  }
  if (Any(released, kEnter) && std::exchange(enterSeen_, false) && delayTime >= kPointerUpSpacing) {
    delayTime = 0.0f;
    OnPointerUp();
  }
  if (Any(pressed, kBack)) {
    backSeen_ = true;
    OnBackDown();
  }
  if (Any(released, kBack) && std::exchange(backSeen_, false)) OnBackUp();
  if (Any(released, {SDL_SCANCODE_MENU, SDL_SCANCODE_APPLICATION, SDL_SCANCODE_RCTRL})) OnMenu();
  if (Any(released, {SDL_SCANCODE_HOME, SDL_SCANCODE_AC_HOME})) OnHome();
}

}  // namespace Framework
