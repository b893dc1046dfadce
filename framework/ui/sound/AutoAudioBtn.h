#pragma once
// Sound components on the effect player:
//   AutoAudioBtn     plays AudioClipPath when the button on its object is clicked (a press
//                    alone plays nothing)
//   PlaySfxOnEnable  plays clip each time its object is enabled

#include <string>

#include "engine/scene/Component.h"

namespace UI {

class AutoAudioBtn : public Engine::Component {
 public:
  std::string AudioClipPath = "Audio/btndown";

  void Awake() override;
};

class PlaySfxOnEnable : public Engine::Component {
 public:
  explicit PlaySfxOnEnable(std::string clipPath = "") : clip(std::move(clipPath)) {}
  std::string clip;

  void OnEnable() override;
};

// The effect player's Play, when a sound manager exists.
void PlaySfx(const std::string& clipPath);

}  // namespace UI
