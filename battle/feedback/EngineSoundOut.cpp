/*
 * Starts a clip on a numbered source and returns its length, creating players in order until that
 * number exists, so an index into players_ is the source number itself.
 */
#include "battle/feedback/EngineSoundOut.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/GameObject.h"
#include "framework/ui/sound/AudioManager.h"
#include "framework/ui/sound/AudioPlayer.h"

namespace Game {

std::optional<float> EngineSoundOut::Play(int source, const std::string& path) {
  if (!holder_ || source < 0) return std::nullopt;
  std::shared_ptr<Engine::AudioClip> clip = Engine::AudioClip::Load(path);
  if (!clip) return std::nullopt;
  // Source 2 on an empty list makes Sound0, Sound1 and Sound2, so no index is left without a
  // player.
  while (static_cast<int>(players_.size()) <= source) {
    auto* object = Engine::GameObject::Create("Sound" + std::to_string(players_.size()), holder_);
    players_.push_back(object->AddComponent<UI::AudioPlayer>(
        Engine::AudioKind::Effect, UI::AudioManager::kSfxVolumeKey, 1.0f, UI::VolumeKey::Follow));
  }
  players_[static_cast<size_t>(source)]->Play(clip);
  return clip->Length();
}

}  // namespace Game
