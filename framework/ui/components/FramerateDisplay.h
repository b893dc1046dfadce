#pragma once
// FramerateDisplay: "FPS: N" on its text element, refreshed every updateInterval seconds of
// unscaled time, smoothed by smoothTime (0..1), green at 30 or more and red below.

#include "engine/scene/Component.h"

namespace UI {

class FramerateDisplay : public Engine::Component {
 public:
  float updateInterval = 0.5f;
  float smoothTime = 0.5f;

  void Awake() override;
  void Update() override;
  // One frame of `unscaledDt` seconds (Update passes the engine's).
  void Tick(float unscaledDt);
  float Fps() const { return fps_; }

 private:
  float accumulated_ = 0.0f;
  int frames_ = 0;
  float fps_ = 0.0f;
  bool first_ = true;
};

}  // namespace UI
