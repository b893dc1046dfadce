/*
 * Plays generated WAV files through AudioSource and checks the result by querying the source and
 * the shared AudioDevice. The fixture opens the device and loads two distinct clips before each
 * test. Effects are judged by the device's count of playing channels, music by its fade gains, and
 * voice by its current clip. Fades advance only through explicit Update calls, so the gain checks
 * do not depend on real time.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "tests/engine/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace {

// Writes a mono 16-bit sine of the given length; returns the file. The process id keeps the
// files of test processes that ctest runs side by side apart.
std::string WriteSine(const std::string& name, double seconds, double freq) {
  const auto file = ::Testing::ScratchFolder("audio_test") / (name + ".wav");
  const int rate = 22050;
  const uint32_t frames = static_cast<uint32_t>(seconds * rate);
  std::ofstream out(file, std::ios::binary);
  // Emits the low byte first, since RIFF fields are little-endian whatever the host's byte order.
  auto put = [&](uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 36 remaining header bytes plus 2 per frame. A
  // 0.5 s file has 11025 frames, so 22050 data bytes and 22086 here.
  put(36 + frames * 2, 4);
  out.write("WAVEfmt ", 8);
  // In order: format chunk size, PCM, one channel, sample rate, bytes per second, bytes per frame,
  // bits per sample. The last four must agree with each other and with the 2-byte samples written
  // below.
  put(16, 4); put(1, 2); put(1, 2); put(rate, 4); put(rate * 2, 4); put(2, 2); put(16, 2);
  out.write("data", 4);
  put(frames * 2, 4);
  for (uint32_t i = 0; i < frames; ++i)
    put(static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(6.2831853 * freq * i / rate))), 2);
  return file.string();
}

class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The final 0 keeps a driver already chosen in the environment. The variable must be set
    // before Open, when SDL picks its driver.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ASSERT_TRUE(Engine::AudioDevice::Open()) << "the dummy audio driver should always open";
    // Three seconds is long enough that a clip does not end by itself while a test is checking it.
    longA_ = Engine::AudioClip::LoadFile(WriteSine("a", 3.0, 440), "A");
    longB_ = Engine::AudioClip::LoadFile(WriteSine("b", 3.0, 660), "B");
    ASSERT_TRUE(longA_ && longB_);
  }
  // The device outlives each test's sources, so effects left running would distort the next test's
  // channel count.
  void TearDown() override { Engine::AudioDevice::StopAllEffects(); }

  std::shared_ptr<Engine::AudioClip> longA_, longB_;
};

TEST_F(AudioSourceTest, ClipKnowsItsLengthInSeconds) {
  auto shortClip = Engine::AudioClip::LoadFile(WriteSine("short", 0.5, 880), "Short");
  ASSERT_TRUE(shortClip);
  EXPECT_NEAR(shortClip->Length(), 0.5f, 0.01f);
  EXPECT_EQ(shortClip->Name(), "Short");
}

TEST_F(AudioSourceTest, MissingResourcePathGivesNoClipAndLogsNothing) {
  Engine::Log::Capture capture;
  EXPECT_EQ(Engine::AudioClip::Load("SoundEffect/NoSuchClip"), nullptr);
  EXPECT_TRUE(capture.Text().empty());
}

TEST_F(AudioSourceTest, EffectsOverlapInsteadOfCuttingEachOther) {
  Engine::AudioSource sfx(Engine::AudioKind::Effect);
  // Counting from a baseline makes the check about the three new plays only.
  const int before = Engine::AudioDevice::PlayingEffectCount();
  sfx.Play(longA_);
  sfx.Play(longA_);
  sfx.Play(longB_);
  EXPECT_EQ(Engine::AudioDevice::PlayingEffectCount(), before + 3);
  EXPECT_TRUE(sfx.IsPlaying());
  sfx.Stop();
  EXPECT_FALSE(sfx.IsPlaying());
}

TEST_F(AudioSourceTest, EffectChannelsGrowAndThenCutTheOldest) {
  Engine::AudioSource sfx(Engine::AudioKind::Effect);
  // Five plays more than the limit: the count must stay within kMaxChannels, yet exceed
  // kInitialChannels to prove that channels were added.
  for (int i = 0; i < Engine::AudioDevice::kMaxChannels + 5; ++i) sfx.Play(longA_);
  EXPECT_LE(Engine::AudioDevice::PlayingEffectCount(), Engine::AudioDevice::kMaxChannels);
  EXPECT_GT(Engine::AudioDevice::PlayingEffectCount(), Engine::AudioDevice::kInitialChannels);
}

// An effect channel that went on to another source's effect is that source's alone: the first
// source no longer stops it, sets its volume or counts it as its own.
TEST_F(AudioSourceTest, AReusedEffectChannelBelongsToItsNewSource) {
  Engine::AudioSource first(Engine::AudioKind::Effect);
  Engine::AudioSource second(Engine::AudioKind::Effect);
  first.Play(longA_);
  Engine::AudioDevice::StopAllEffects();  // first's effect is over; its channel is free again
  second.Play(longB_);                    // takes the lowest free channel: first's old one
  EXPECT_FALSE(first.IsPlaying());
  first.SetVolume(0.25f);
  first.Stop();
  EXPECT_TRUE(second.IsPlaying());
  EXPECT_EQ(Engine::AudioDevice::PlayingEffectCount(), 1);
  second.Stop();
  EXPECT_FALSE(second.IsPlaying());
}

TEST_F(AudioSourceTest, MusicCrossFadesFromTheOldTrackToTheNew) {
  Engine::AudioSource music(Engine::AudioKind::Music);
  music.SetCrossFade(0.8f);
  music.SetVolume(0.5f);
  music.Play(longA_);
  EXPECT_TRUE(music.IsPlaying());
  // Gain is the fade factor alone; the volume of 0.5 set above does not enter it.
  EXPECT_FLOAT_EQ(music.MusicGain(), 1.0f);  // the first track starts at full volume

  music.Play(longB_);
  EXPECT_EQ(music.Clip(), longB_);
  EXPECT_FLOAT_EQ(music.MusicGain(), 0.0f);
  EXPECT_FLOAT_EQ(music.FadingOutGain(), 1.0f);

  // 0.4 s of the 0.8 s fade leaves both gains at one half. The next 0.5 s makes 0.9 s in total,
  // past the end, so the gains must stop at exactly 1 and 0.
  music.Update(0.4f);
  EXPECT_NEAR(music.MusicGain(), 0.5f, 1e-4);
  EXPECT_NEAR(music.FadingOutGain(), 0.5f, 1e-4);

  music.Update(0.5f);
  EXPECT_FLOAT_EQ(music.MusicGain(), 1.0f);
  EXPECT_FLOAT_EQ(music.FadingOutGain(), 0.0f);  // the old track was halted
  EXPECT_TRUE(music.IsPlaying());
}

TEST_F(AudioSourceTest, MusicAtVolumeZeroKeepsRunningSilently) {
  Engine::AudioSource music(Engine::AudioKind::Music);
  music.Play(longA_);
  // Volume zero must not count as a stop, or raising it again would find no track running.
  music.SetVolume(0);
  EXPECT_TRUE(music.IsPlaying());
  music.SetVolume(1);
  EXPECT_TRUE(music.IsPlaying());
  music.Stop();
  EXPECT_FALSE(music.IsPlaying());
}

TEST_F(AudioSourceTest, VoiceReplacesThePreviousLineAndStaysOffEffectChannels) {
  Engine::AudioSource voice(Engine::AudioKind::Voice);
  const int effectsBefore = Engine::AudioDevice::PlayingEffectCount();
  voice.Play(longA_);
  voice.Play(longB_);
  EXPECT_TRUE(voice.IsPlaying());
  EXPECT_EQ(voice.Clip(), longB_);
  // An unchanged effect count shows that voice lines do not use up channels meant for effects.
  EXPECT_EQ(Engine::AudioDevice::PlayingEffectCount(), effectsBefore);
}

TEST_F(AudioSourceTest, NullClipDoesNothing) {
  Engine::AudioSource music(Engine::AudioKind::Music);
  music.Play(nullptr);
  EXPECT_FALSE(music.IsPlaying());
  EXPECT_EQ(music.Clip(), nullptr);
}

}  // namespace
