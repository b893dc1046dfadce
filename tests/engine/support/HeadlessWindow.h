#pragma once
// A headless window for screen tests that draw (and photograph) what they drive:
//
//   UI::Testing::HeadlessWindow window;
//   Engine::App* app = window.Start();    // null when SDL cannot make one
//   app->RunFrames(3, 1.0 / 60.0);
//
// Its frames run undrawn; the ones a test reads are drawn (UI::Testing::DrawOneFrame, which
// ShootAndCheck calls).

#include <optional>

#include "engine/app/App.h"
#include "tests/engine/support/Screenshot.h"

namespace UI::Testing {

class HeadlessWindow {
 public:
  Engine::App* Start() {
    Engine::AppConfig config;
    config.headless = true;
    app_.emplace(config);
    if (!app_->Init()) {
      app_.reset();
      return nullptr;
    }
    DrawOnlyWhenRead(*app_);
    return &*app_;
  }
  void Stop() { app_.reset(); }

 private:
  std::optional<Engine::App> app_;
};

}  // namespace UI::Testing
