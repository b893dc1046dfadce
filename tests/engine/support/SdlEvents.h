#pragma once
// SDL events pushed onto SDL's own queue, as a player's mouse and keyboard would send them, for
// tests that run a headless Engine::App (its event pump reads them in the next frame).
//
//   UI::Testing::PushMouse(SDL_MOUSEBUTTONDOWN, 540, 960);
//   UI::Testing::PushKey(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE);

#include <SDL.h>

#include "engine/platform/Input.h"

namespace UI::Testing {

// SDL_MOUSEMOTION, or a left-button SDL_MOUSEBUTTONDOWN/UP, at (x, y) in window points.
inline void PushMouse(Uint32 type, int x, int y) {
  SDL_Event event{};
  event.type = type;
  if (type == SDL_MOUSEMOTION) {
    event.motion.x = x;
    event.motion.y = y;
  } else {
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
  }
  SDL_PushEvent(&event);
}

// SDL_KEYDOWN or SDL_KEYUP of one key.
inline void PushKey(Uint32 type, SDL_Scancode key) {
  SDL_Event event{};
  event.type = type;
  event.key.keysym.scancode = key;
  event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  SDL_PushEvent(&event);
}

// One key pressed and released straight into the engine's input snapshot (no event pump), with
// `step` run after each half, so the frame in between sees the key down.
template <class Step>
void TapKey(SDL_Scancode key, Step&& step) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.scancode = key;
  Engine::Input::HandleEvent(event);
  step();
  event.type = SDL_KEYUP;
  Engine::Input::HandleEvent(event);
  step();
}

}  // namespace UI::Testing
