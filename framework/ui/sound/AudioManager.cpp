/*
 * Builds the three players of the menu scene and drives the music through one of them. Create puts
 * each player on its own child object and hands the pointers to the manager, which the music
 * methods then use unchecked. The two video methods work as a pair through musicIsOn.
 */
#include "framework/ui/sound/AudioManager.h"

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"

namespace UI {

AudioManager* AudioManager::Create(Engine::GameObject* parent) {
  Engine::GameObject* root = Engine::GameObject::Create("AudioManager", parent);
  auto player = [root](const char* name, Engine::AudioKind kind, const char* key) {
    return Engine::GameObject::Create(name, root)->AddComponent<AudioPlayer>(kind, key);
  };
  AudioPlayer* music = player("MusicPlayer", Engine::AudioKind::Music, kMusicVolumeKey);
  AudioPlayer* sfx = player("SfxPlayer", Engine::AudioKind::Effect, kSfxVolumeKey);
  AudioPlayer* voice = player("VoicePlayer", Engine::AudioKind::Voice, kVoiceVolumeKey);
  auto* manager = root->AddComponent<AudioManager>();
  manager->MusicPlayer = music;
  manager->SfxPlayer = sfx;
  manager->VoicePlayer = voice;
  return manager;
}

void AudioManager::PlayMainBGM() { MusicPlayer->Play(BGM_Main); }

void AudioManager::PlayGameBGM() { MusicPlayer->Play(BGM_Game); }

void AudioManager::PlayRandomMusic() {
  if (MusicList.empty()) return;
  const int index = Engine::Random::Shared().RangeExclusive(0, static_cast<int>(MusicList.size()));
  MusicPlayer->Play(MusicList[index]);
}

void AudioManager::VideoPlayStart() {
  // musicIsOn records whether this call did the muting, so music that was already off stays off in
  // VideoPlayCancel.
  if (MusicPlayer->Vol() < 1.0f) {
    musicIsOn = false;
  } else {
    musicIsOn = true;
    MusicPlayer->SetVol(0);
  }
}

void AudioManager::VideoPlayCancel() {
  if (!musicIsOn) return;
  // The volume must be raised before the clip starts, because AudioPlayer::Play drops a clip at
  // volume 0.
  MusicPlayer->SetVol(1);
  PlayRandomMusic();
}

}  // namespace UI
