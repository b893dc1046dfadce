#pragma once
// The sound manager of the menu scene: the music, effect and voice players and the clip paths
// the screens play.
//
//   UI::AudioManager::Ins()->SfxPlayer->Play(UI::AudioManager::AudioPath_Btn);
//   UI::AudioManager::Ins()->PlayMainBGM();
//   UI::AudioManager::Ins()->MusicPlayer->SetVol(0);   // music off (effects keep theirs)
//
// Volumes are stored under one key per player: kMusicVolumeKey, kSfxVolumeKey,
// kVoiceVolumeKey.

#include <string>
#include <vector>

#include "framework/ui/sound/AudioPlayer.h"
#include "framework/util/Singleton.h"

namespace UI {

class AudioManager : public Framework::Singleton<AudioManager> {
 public:
  static constexpr const char* kMusicVolumeKey = "MusicVol";
  static constexpr const char* kSfxVolumeKey = "SfxVol";
  static constexpr const char* kVoiceVolumeKey = "VoiceVol";

  static constexpr const char* AudioPath_Btn = "Audio/btndown";
  static constexpr const char* AudioPath_SkillGet_Keep = "Audio/SkillGetKeep";
  static constexpr const char* AudioPath_SkillGet_Move = "Audio/SkillGetMove";
  static constexpr const char* AudioPath_OpenBox = "Audio/OpenBox";
  static constexpr const char* AudioPath_CountDown = "Audio/CountDown";
  static constexpr const char* AudioPath_GameFail = "Audio/GameFail";
  static constexpr const char* AudioPath_HeroUp = "Audio/HeroUp";
  static constexpr const char* AudioPath_UnLockNew = "Audio/HeroUp";  // the level-up clip

  // Builds the manager and its three players under `parent` (a menu scene object).
  static AudioManager* Create(Engine::GameObject* parent);

  AudioPlayer* MusicPlayer = nullptr;
  AudioPlayer* SfxPlayer = nullptr;
  AudioPlayer* VoicePlayer = nullptr;
  std::string BGM_Main = "Music/Main";
  std::string BGM_Game = "Music/Game";
  std::vector<std::string> MusicList{"Music/Main", "Music/Game"};
  bool musicIsOn = true;

  void PlayMainBGM();
  void PlayGameBGM();
  void PlayRandomMusic();
  // Mutes the music while a video ad plays, and brings it back.
  void VideoPlayStart();
  void VideoPlayCancel();
};

}  // namespace UI
