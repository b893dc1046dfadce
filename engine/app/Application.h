#pragma once
// Application notices for any layer, on the current Runtime:
//
//   int id = Engine::Application::Subscribe([](Engine::AppNotice n) {
//     if (n == Engine::AppNotice::Pause) SaveNow();
//   });
//   Engine::Application::Unsubscribe(id);
//
// Pause: window minimised or focus lost (also SDL's "entering background"); Resume: restored or
// focus regained; only changes are delivered (Pause, Resume, Pause, ...). Quit: once, when the
// window is closed or Quit() is called; the App stops after that frame. Components receive the
// same notices as OnApplicationPause(bool) and OnApplicationQuit(), before the subscribers.

#include <functional>

#include "engine/app/Runtime.h"

namespace Engine {

class Application {
 public:
  static int Subscribe(std::function<void(AppNotice)> listener);
  static void Unsubscribe(int id);
  static bool IsPaused();
  // Ends the game after the current frame (the Quit notice is delivered first).
  static void Quit();
  static bool IsQuitting();
};

}  // namespace Engine
