/*
 * Drives GameSoundManager with a fake output and a clock moved by hand, so no audio is needed. A
 * sound holds a source until its clip's length has passed in real time; then the source is idle
 * again and a guarded sound may repeat. The tests compare what was started, what still sounds and
 * which guards are taken.
 */
#include "battle/feedback/GameSoundManager.h"

#include <gtest/gtest.h>

#include <map>

namespace Game {
namespace {

// Clips of one second; `missing` paths do not play.
struct RecordingOut : SoundOut {
  bool on = true;
  std::set<std::string> missing;
  std::vector<std::string> played;
  std::map<int, std::string> sounding;
  bool IsSoundOn() const override { return on; }
  // The result is the clip's length in seconds, and an empty one means nothing started. The played
  // list keeps past starts, while sounding holds only sources not yet cleared.
  std::optional<float> Play(int source, const std::string& path) override {
    if (missing.contains(path)) return std::nullopt;
    played.push_back(path);
    sounding[source] = path;
    return 1.0f;
  }
  void Clear(int source) override { sounding.erase(source); }
};

// The output and the clock must be declared before the manager, which is constructed from them.
struct Rig {
  RecordingOut out;
  BattleClock clock;
  GameSoundManager sounds{out, clock};
  Rig() { sounds.Init(); }
  void Realtime(float seconds) { clock.Advance(0, seconds); }
};

TEST(GameSounds, ASeventhSoundGetsANewSourceAndAllComeBack) {
  Rig rig;
  int ended = 0;
  for (int i = 0; i < 7; ++i) EXPECT_TRUE(rig.sounds.PlayAudio("SoundEffect/Merge3", [&] { ++ended; }));
  EXPECT_EQ(rig.out.sounding.size(), 7u);
  EXPECT_EQ(rig.sounds.IdleSources(), 0u);
  rig.clock.Advance(5, 0.5f);
  EXPECT_EQ(ended, 0) << "sources come back on real time only";
  rig.Realtime(0.6f);
  EXPECT_EQ(ended, 7);
  EXPECT_EQ(rig.sounds.IdleSources(), 7u);
  EXPECT_TRUE(rig.out.sounding.empty());
}

TEST(GameSounds, OneAtATimeGuards) {
  Rig rig;
  rig.sounds.PlayAttackSound(200003);
  rig.sounds.PlayAttackSound(200003);
  rig.sounds.PlayAttackSound(200001);
  for (int i = 0; i < 3; ++i) {
    rig.sounds.PlayBeAttacked();
    rig.sounds.PlayLoseLife();
  }
  EXPECT_EQ(rig.out.played, (std::vector<std::string>{"SoundEffect/Attack/200003", "SoundEffect/Attack/200001",
                                                      "SoundEffect/LoseLife", "SoundEffect/BeAttacked"}));
  // 1.1 s outlasts the one-second clips, so the two calls below add two starts to the earlier
  // four.
  rig.Realtime(1.1f);
  EXPECT_FALSE(rig.sounds.IsHeroSounding(200003));
  rig.sounds.PlayAttackSound(200003);
  rig.sounds.PlayLoseLife();
  EXPECT_EQ(rig.out.played.size(), 6u) << "each may play again once its clip ended";
}

// With the sound off or a clip missing nothing plays, and no guard is left taken.
TEST(GameSounds, SilenceLeavesNoGuardBehind) {
  Rig rig;
  rig.out.on = false;
  rig.sounds.PlayAttackSound(200003);
  rig.sounds.PlayBeAttacked();
  rig.sounds.PlayLoseLife();
  EXPECT_TRUE(rig.out.played.empty());
  EXPECT_FALSE(rig.sounds.IsHeroSounding(200003));
  EXPECT_EQ(rig.sounds.BeAttackCount(), 0);
  EXPECT_FALSE(rig.sounds.IsPlayLoseLifeing());
  rig.out.on = true;
  // A clip that fails to start has no length to wait for, so its source and the hero's guard must
  // be released at once, not by the clock.
  rig.out.missing = {"SoundEffect/Attack/200009"};
  rig.sounds.PlayAttackSound(200009);
  EXPECT_FALSE(rig.sounds.IsHeroSounding(200009));
  EXPECT_EQ(rig.sounds.IdleSources(), 6u) << "the source went back at once";
  rig.sounds.PlayBeAttacked();
  rig.sounds.PlayLoseLife();
  EXPECT_EQ(rig.out.played.size(), 2u) << "the sounds work once the switch is back on";
}

}  // namespace
}  // namespace Game
