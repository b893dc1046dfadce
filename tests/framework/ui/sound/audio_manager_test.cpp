/*
 * Runs the audio manager and its players under SDL's dummy audio driver, with volumes kept in a
 * preferences file private to the process. The suite chooses the driver and file once; each test
 * then starts from emptied preferences, and the ones that create players build a Runtime first.
 * Results are read back from the players' volumes, the stored keys, the captured log and the
 * device's count of playing effects. That count is reached through a static function, so tests
 * compare it with a reading taken just before instead of assuming zero.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/app/Runtime.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "framework/storage/PlayerPrefs.h"
#include "framework/ui/components/InputExtras.h"
#include "framework/ui/sound/AudioManager.h"
#include "tests/engine/support/ScratchFolder.h"

namespace {

using UI::AudioManager;

class AudioManagerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The last argument 0 keeps a driver already set in the environment; "dummy" applies only when
    // the variable is unset.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // One file per process: ctest runs test processes side by side.
    const auto file = ::Testing::ScratchFolder("audio_manager_test") / "Prefs.json";
    // A file left by an earlier run would supply old volumes, so it goes before Init. Removing a
    // file that does not exist is not an error here.
    std::filesystem::remove(file);
    Framework::PlayerPrefs::Init(file);
  }
  // The preferences outlive a single test within the process: a music volume of 0 stored by one
  // test would otherwise be read by the next test's manager.
  void SetUp() override { Framework::PlayerPrefs::DeleteAll(); }
};

TEST_F(AudioManagerTest, EveryClipPathOfTheGameResolvesToASynthesisedClip) {
  const char* paths[] = {
      AudioManager::AudioPath_Btn,        AudioManager::AudioPath_SkillGet_Keep,
      AudioManager::AudioPath_SkillGet_Move, AudioManager::AudioPath_OpenBox,
      AudioManager::AudioPath_CountDown,  AudioManager::AudioPath_GameFail,
      AudioManager::AudioPath_HeroUp,     AudioManager::AudioPath_UnLockNew,
      UI::SettingToggle::kClickSound,
      "SoundEffect/Merge3", "SoundEffect/Merge4", "SoundEffect/Merge5", "SoundEffect/Move",
      "SoundEffect/Bgm", "Music/Main", "Music/Game",
      // The battle's clips, named by path in its sound calls.
      "SoundEffect/LoseLife", "SoundEffect/BeAttacked", "SoundEffect/Prepare", "SoundEffect/BgmFight",
      "SoundEffect/FailExplosion", "SoundEffect/SelectSkill", "SoundEffect/OpenBox"};
  std::vector<std::string> all(std::begin(paths), std::end(paths));
  // Both ends are included, which gives ten paths, from 200001 to 200010.
  for (int hero = 200001; hero <= 200010; ++hero) all.push_back("SoundEffect/Attack/" + std::to_string(hero));
  // No Runtime is created in this test, so it opens the device itself before loading clips.
  ASSERT_TRUE(Engine::AudioDevice::Open());
  for (const std::string& path : all) {
    auto clip = Engine::AudioClip::Load(path);
    // ASSERT rather than EXPECT, because the length checks below dereference the clip; the first
    // path that fails to load ends the test.
    ASSERT_NE(clip, nullptr) << path << " (built by the soundgen tool)";
    EXPECT_GT(clip->Length(), 0.05f) << path;
    EXPECT_LT(clip->Length(), 30.0f) << path;
  }
  EXPECT_GT(Engine::AudioClip::Load("Music/Main")->Length(), 10.0f) << "a loop, not a jingle";
}

TEST_F(AudioManagerTest, FreshInstallPlaysAtFullVolume) {
  Engine::Runtime runtime;
  AudioManager* audio = AudioManager::Create(nullptr);
  // Nothing is stored after SetUp, so the 1.0 read here is the default and not a saved value.
  EXPECT_FLOAT_EQ(audio->MusicPlayer->Vol(), 1.0f);
  EXPECT_FLOAT_EQ(audio->SfxPlayer->Vol(), 1.0f);
  EXPECT_FLOAT_EQ(audio->VoicePlayer->Vol(), 1.0f);
}

TEST_F(AudioManagerTest, MusicOffKeepsEffectsAndBothSurviveARestart) {
  {
    // The inner scope ends this Runtime before the next one is built, so the zero volume can reach
    // the second manager only through the stored preferences.
    Engine::Runtime runtime;
    AudioManager* audio = AudioManager::Create(nullptr);
    audio->MusicPlayer->SetVol(0);
    EXPECT_FLOAT_EQ(audio->SfxPlayer->Vol(), 1.0f);
  }
  Engine::Runtime runtime;  // the next run reads what was stored
  AudioManager* audio = AudioManager::Create(nullptr);
  EXPECT_FLOAT_EQ(audio->MusicPlayer->Vol(), 0.0f);
  EXPECT_FLOAT_EQ(audio->SfxPlayer->Vol(), 1.0f);
  // The fallback of -1 tells a stored 0 from a missing key, which would return -1.
  EXPECT_FLOAT_EQ(Framework::PlayerPrefs::GetFloat(AudioManager::kMusicVolumeKey, -1), 0.0f);
  // Creating a player and reading its volume must not write its key; only SetVol was meant to
  // store something, and it was called for music alone.
  EXPECT_FALSE(Framework::PlayerPrefs::HasKey(AudioManager::kSfxVolumeKey));
}

TEST_F(AudioManagerTest, EffectsAtVolumeZeroPlayNothing) {
  Engine::Runtime runtime;
  AudioManager* audio = AudioManager::Create(nullptr);
  audio->SfxPlayer->SetVol(0);
  const int before = Engine::AudioDevice::PlayingEffectCount();
  audio->SfxPlayer->Play(AudioManager::AudioPath_OpenBox);
  // The count must not move at all: at volume 0 the clip is not started, as opposed to being
  // played silently.
  EXPECT_EQ(Engine::AudioDevice::PlayingEffectCount(), before);
  EXPECT_FALSE(audio->SfxPlayer->Source().IsPlaying());
}

TEST_F(AudioManagerTest, TwoEffectsOverlapAndASecondTrackReplacesTheFirst) {
  Engine::Runtime runtime;
  AudioManager* audio = AudioManager::Create(nullptr);
  const int before = Engine::AudioDevice::PlayingEffectCount();
  audio->SfxPlayer->Play(AudioManager::AudioPath_OpenBox);
  audio->SfxPlayer->Play(AudioManager::AudioPath_HeroUp);
  // Both clips go through the same player, so a second Play must add to the first and not cut it
  // off.
  EXPECT_EQ(Engine::AudioDevice::PlayingEffectCount(), before + 2);

  audio->PlayMainBGM();
  audio->PlayGameBGM();
  Engine::AudioSource& music = audio->MusicPlayer->Source();
  // The source already names the new track before any frame has run; the old one remains only as
  // the fading-out gain checked below.
  EXPECT_EQ(music.Clip()->Name(), "Music/Game");
  runtime.StepFrames(60, 1.0 / 30);  // two seconds: the cross-fade is over
  EXPECT_FLOAT_EQ(music.FadingOutGain(), 0.0f);
  EXPECT_FLOAT_EQ(music.MusicGain(), 1.0f);
  EXPECT_TRUE(music.IsPlaying());
  audio->SfxPlayer->Source().Stop();
}

TEST_F(AudioManagerTest, UnknownPathPlaysNothingAndReportsNothing) {
  Engine::Runtime runtime;
  AudioManager* audio = AudioManager::Create(nullptr);
  Engine::Log::Capture capture;
  audio->SfxPlayer->Play("Audio/NoSuchClip");
  EXPECT_TRUE(capture.Text().empty());
}

TEST_F(AudioManagerTest, TwoPlayersOnOneKeyAreReported) {
  Engine::Runtime runtime;
  Engine::Log::Capture capture;
  auto* root = Engine::GameObject::Create("Players");
  // Neither player is given a key, so both fall back to the default "Vol", and adding the second
  // one triggers the report.
  root->AddComponent<UI::AudioPlayer>(Engine::AudioKind::Music);
  root->AddComponent<UI::AudioPlayer>(Engine::AudioKind::Effect);
  EXPECT_TRUE(capture.Contains("volume key \"Vol\" is already used by another player"));
}

// The battle's sound sources follow the effects volume: none of them is reported, and each
// plays at the volume stored when it plays.
TEST_F(AudioManagerTest, PlayersThatFollowAKeyAreNotReportedAndPlayAtItsVolume) {
  Engine::Runtime runtime;
  Engine::Log::Capture capture;
  AudioManager* audio = AudioManager::Create(nullptr);
  auto* root = Engine::GameObject::Create("Sources");
  std::vector<UI::AudioPlayer*> sources;
  for (int i = 0; i < 6; ++i) {
    // The manager's own effects player already holds this key. Follow lets six more sources share
    // it without claiming it, so no report appears.
    sources.push_back(root->AddComponent<UI::AudioPlayer>(Engine::AudioKind::Effect, AudioManager::kSfxVolumeKey,
                                                          1.0f, UI::VolumeKey::Follow));
  }
  EXPECT_FALSE(capture.Contains("already used")) << capture.Text();
  audio->SfxPlayer->SetVol(0.25f);
  sources[3]->Play(AudioManager::AudioPath_OpenBox);
  // The volume was set through the manager's player after this source was created, so 0.25 shows
  // that the source does not keep the volume it started with.
  EXPECT_FLOAT_EQ(sources[3]->Vol(), 0.25f);
  EXPECT_FLOAT_EQ(Framework::PlayerPrefs::GetFloat(AudioManager::kSfxVolumeKey, -1), 0.25f);
  // Without Follow, the player claims the key that the manager's player owns. The exact count of 1
  // also confirms that the six followers added no report.
  root->AddComponent<UI::AudioPlayer>(Engine::AudioKind::Effect, AudioManager::kSfxVolumeKey);
  EXPECT_EQ(capture.Count("already used"), 1) << "a second owner of the key still is";
  sources[3]->Source().Stop();
}

TEST_F(AudioManagerTest, VideoAdMutesMusicOnlyWhenItWasOn) {
  Engine::Runtime runtime;
  AudioManager* audio = AudioManager::Create(nullptr);
  audio->VideoPlayStart();
  EXPECT_FLOAT_EQ(audio->MusicPlayer->Vol(), 0.0f);
  // Cancel brings back 1.0 because the music was on when the video started; the second half begins
  // from 0, and the same pair of calls must leave it at 0.
  audio->VideoPlayCancel();
  EXPECT_FLOAT_EQ(audio->MusicPlayer->Vol(), 1.0f);

  audio->MusicPlayer->SetVol(0);  // switched off by the player
  audio->VideoPlayStart();
  audio->VideoPlayCancel();
  EXPECT_FLOAT_EQ(audio->MusicPlayer->Vol(), 0.0f);
}

}  // namespace
