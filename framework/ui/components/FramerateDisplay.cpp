/*
 * Counts frames and unscaled time until an interval is full, then turns them into a smoothed rate
 * and writes it to the Text on the same object. Update merely feeds Tick.
 */
#include "framework/ui/components/FramerateDisplay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"

namespace UI {

void FramerateDisplay::Awake() {
  Text* text = gameObject()->GetComponent<Text>();
  if (text == nullptr) text = gameObject()->AddComponent<Text>();
  text->fontSize = 36;
}

void FramerateDisplay::Update() { Tick(Engine::Time::UnscaledDeltaTime()); }

void FramerateDisplay::Tick(float unscaledDt) {
  accumulated_ += unscaledDt;
  ++frames_;
  // The second test guards the division when updateInterval is zero and no time has passed.
  if (accumulated_ < updateInterval || accumulated_ <= 0.0f) return;
  const float measured = static_cast<float>(frames_) / accumulated_;
  const float k = std::clamp(smoothTime, 0.0f, 1.0f);
  // The first measurement is taken whole, since blending with the initial 0 would show too low a
  // rate. Later, 60 shown and 40 measured give 50 at k = 0.5.
  fps_ = first_ ? measured : fps_ * k + measured * (1.0f - k);
  first_ = false;
  accumulated_ = 0.0f;
  frames_ = 0;
  if (Text* text = gameObject()->GetComponent<Text>()) {
    text->text = "FPS: " + std::to_string(static_cast<int>(std::lround(fps_)));
    text->color = fps_ >= 30.0f ? Engine::Color::Hex(0x00FF00) : Engine::Color::Hex(0xFF0000);
  }
}

}  // namespace UI
