/*
 * Plays clips through one audio source at a volume held in the stored settings. Awake loads the
 * volume, SetVol changes and stores it, and Play checks it before the source gets a clip. Players
 * that own their key also register it in a list shared by the whole process, from Awake until
 * OnDestroy.
 */
#include "framework/ui/sound/AudioPlayer.h"

#include <algorithm>
#include <set>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "framework/storage/PlayerPrefs.h"

namespace UI {
namespace {

// A multiset, so two owners of one key hold an entry each and the key stays listed until both are
// gone.
std::multiset<std::string>& KeysInUse() {
  static std::multiset<std::string> keys;
  return keys;
}

}  // namespace

AudioPlayer::AudioPlayer(Engine::AudioKind kind, std::string key, float defaultVolume, VolumeKey use)
    : saveKey(std::move(key)),
      defalutVol(defaultVolume),
      use_(use),
      _source(std::make_unique<Engine::AudioSource>(kind)) {}

AudioPlayer::~AudioPlayer() = default;

void AudioPlayer::Awake() {
  if (use_ == VolumeKey::Own) {
    if (KeysInUse().count(saveKey) > 0)
      Engine::Log::Warning("AudioPlayer ", DebugName(), ": volume key \"", saveKey,
                           "\" is already used by another player; they will change each other");
    KeysInUse().insert(saveKey);
  }
  ReadVolume();
}

void AudioPlayer::ReadVolume() {
  _vol = std::clamp(Framework::PlayerPrefs::GetFloat(saveKey, defalutVol), 0.0f, 1.0f);
  _source->SetVolume(_vol);
}

void AudioPlayer::OnDestroy() {
  auto& keys = KeysInUse();
  if (use_ == VolumeKey::Own) {
    // Erasing by iterator removes one entry; erasing by key would drop those of other players too.
    // saveKey must not change after Awake, or the entry is not found.
    if (auto found = keys.find(saveKey); found != keys.end()) keys.erase(found);
  }
  _source->Stop();
}

// Unscaled time keeps the source advancing while game time is slowed or stopped.
void AudioPlayer::Update() { _source->Update(Engine::Time::UnscaledDeltaTime()); }

void AudioPlayer::SetVol(float volume) {
  _vol = std::clamp(volume, 0.0f, 1.0f);
  _source->SetVolume(_vol);
  Framework::PlayerPrefs::SetFloat(saveKey, _vol);
}

void AudioPlayer::Play(std::string_view clipPath) { Play(Engine::AudioClip::Load(clipPath)); }

void AudioPlayer::Play(std::shared_ptr<Engine::AudioClip> clip) {
  if (use_ == VolumeKey::Follow) ReadVolume();  // the owner may have changed it since
  if (!clip || _vol <= 0.0f) return;
  _source->Play(std::move(clip));
}

}  // namespace UI
