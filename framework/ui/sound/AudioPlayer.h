#pragma once
// One sound player: a sound source of one kind (music, effects or voice) with a volume that is
// kept across runs in the plain stored settings under `saveKey`.
//
//   player->Play("SoundEffect/Merge3");   // by resource path (missing path: silence)
//   player->SetVol(0);                    // stored at once; music keeps running silently
//
// Play does nothing while the volume is 0 (the clip is still loaded). A music player
// cross-fades from the old track to the new one; effects overlap. Each player of a scene
// needs its own key: two players on one key would switch each other (logged). A player made
// to follow a key another player owns (VolumeKey::Follow: the battle's sound sources follow
// the effects volume) reads the stored volume at each play and is not reported.

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"

namespace Engine {
class AudioClip;
}

namespace UI {

enum class VolumeKey {
  Own,     // the player keeps the volume stored under its key
  Follow,  // the key belongs to another player; this one plays at the stored volume
};

class AudioPlayer : public Engine::Component {
 public:
  explicit AudioPlayer(Engine::AudioKind kind = Engine::AudioKind::Effect,
                       std::string key = "Vol", float defaultVolume = 1.0f,
                       VolumeKey use = VolumeKey::Own);
  ~AudioPlayer() override;

  std::string saveKey;
  float defalutVol;

  void Play(std::string_view clipPath);
  void Play(std::shared_ptr<Engine::AudioClip> clip);

  float Vol() const { return _vol; }
  void SetVol(float volume);
  Engine::AudioSource& Source() { return *_source; }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ReadVolume();

  VolumeKey use_;
  float _vol = 1.0f;
  std::unique_ptr<Engine::AudioSource> _source;
};

}  // namespace UI
