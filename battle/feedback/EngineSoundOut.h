#pragma once
// The battle's sound sources on the engine: one effect player per source under the holder
// object, made when first used. Clips are "SoundEffect/..." resources; the sound switch is
// the game module's.

#include <functional>
#include <vector>

#include "battle/feedback/GameSoundManager.h"

namespace Engine {
class GameObject;
}

namespace UI {
class AudioPlayer;
}

namespace Game {

class EngineSoundOut final : public SoundOut {
 public:
  EngineSoundOut(Engine::GameObject* holder, std::function<bool()> isSoundOn)
      : holder_(holder), isSoundOn_(std::move(isSoundOn)) {}
  bool IsSoundOn() const override { return !isSoundOn_ || isSoundOn_(); }
  std::optional<float> Play(int source, const std::string& path) override;

 private:
  Engine::GameObject* holder_;
  std::function<bool()> isSoundOn_;
  std::vector<UI::AudioPlayer*> players_;
};

}  // namespace Game
