/*
 * Feeds hand-built SDL events to Engine::Input and checks what a frame makes of them. HandleEvent
 * takes the events in, and runtime.Step then turns them into the state that KeyDown, Key,
 * MousePosition and TextInput report. Captures come before raw listeners and the snapshot, and can
 * keep an event from both.
 */
#include <gtest/gtest.h>

#include "engine/app/Runtime.h"
#include "engine/platform/Input.h"

TEST(Input, QueuedEventsShowInTheNextFrameOnlyAndRawListenersSeeThem) {
  Engine::Runtime runtime;
  Engine::Viewport half;
  half.Update(540, 960, 540, 960);  // a window at half the reference size
  Engine::Input::State().SetViewport(half);
  int raw = 0;
  Engine::Input::SubscribeRaw([&](const SDL_Event&) { ++raw; });

  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
  Engine::Input::HandleEvent(key);
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  // In a 540 x 960 window each pixel is two reference units, so (270, 480) must read as (540,
  // 960).
  motion.motion.x = 270;
  motion.motion.y = 480;
  Engine::Input::HandleEvent(motion);
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  std::snprintf(text.text.text, sizeof text.text.text, "%s", "合");
  Engine::Input::HandleEvent(text);
  EXPECT_FALSE(Engine::Input::KeyDown(SDL_SCANCODE_ESCAPE));  // not before the frame

  runtime.Step(0.1);
  EXPECT_TRUE(Engine::Input::KeyDown(SDL_SCANCODE_ESCAPE));
  EXPECT_TRUE(Engine::Input::Key(SDL_SCANCODE_ESCAPE));
  EXPECT_FLOAT_EQ(Engine::Input::MousePosition().x, 540.0f);
  EXPECT_FLOAT_EQ(Engine::Input::MousePosition().y, 960.0f);
  EXPECT_EQ(Engine::Input::TextInput(), "合");
  EXPECT_EQ(raw, 3);

  runtime.Step(0.1);
  EXPECT_FALSE(Engine::Input::KeyDown(SDL_SCANCODE_ESCAPE));
  // No key-up was sent, so the key is still held although its press lasted one frame.
  EXPECT_TRUE(Engine::Input::Key(SDL_SCANCODE_ESCAPE));
  EXPECT_TRUE(Engine::Input::TextInput().empty());
}

TEST(Input, ACaptureTakesTheEventsItClaimsFromRawListenersAndTheSnapshot) {
  Engine::Runtime runtime;
  int raw = 0;
  int seen = 0;
  Engine::Input::SubscribeRaw([&](const SDL_Event&) { ++raw; });
  // Takes keys only, and stops taking once unsubscribed.
  const int capture = Engine::Input::SubscribeCapture([&](const SDL_Event& event) {
    ++seen;
    // Returning true claims the event, while false lets it go on to the others.
    return event.type == SDL_KEYDOWN;
  });
  auto send = [&] {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    Engine::Input::HandleEvent(key);
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    Engine::Input::HandleEvent(press);
    runtime.Step(0.1);
  };
  send();
  // The capture is offered both events, including the click it declines.
  EXPECT_EQ(seen, 2);
  EXPECT_EQ(raw, 1);  // the click only
  EXPECT_FALSE(Engine::Input::KeyDown(SDL_SCANCODE_ESCAPE));
  EXPECT_TRUE(Engine::Input::MouseButtonDown(SDL_BUTTON_LEFT));

  // The id from SubscribeCapture is ended through the same call as a raw listener's.
  Engine::Input::UnsubscribeRaw(capture);
  send();
  EXPECT_EQ(seen, 2);
  // The key and the click both arrive now, taking the count from 1 to 3.
  EXPECT_EQ(raw, 3);
  EXPECT_TRUE(Engine::Input::KeyDown(SDL_SCANCODE_ESCAPE));
}
