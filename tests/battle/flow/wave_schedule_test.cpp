// The wave timer and the release of a troop's monsters, and the keys of a chapter's days.
#include <gtest/gtest.h>

#include <memory>

#include "battle/flow/WaveSchedule.h"

namespace Game {
namespace {

std::shared_ptr<GameClient::TroopData> Troop(int id, std::vector<std::pair<int, int>> monsters, float birthTime) {
  auto t = std::make_shared<GameClient::TroopData>();
  t->troopID = id;
  for (auto [monster, count] : monsters) t->monsterData.Set(monster, count);
  t->birthTime = birthTime;
  return t;
}

// Seconds of fight at which each wave spawns, stepping 1/100 s.
std::vector<float> SpawnTimes(const GameClient::LevelData& level) {
  WaveSchedule waves;
  waves.Start(&level);
  std::vector<float> times;
  // Stops after 9999 frames, about 100 s, so a schedule that never finishes gives a short list and
  // fails the size checks instead of hanging.
  for (int frame = 1; frame < 10000 && !waves.AllSpawned(); ++frame) {
    waves.Update(0.01f, [&](int) { times.push_back(frame * 0.01f); });
  }
  return times;
}

// The gap before a wave comes from the troop ahead of it, birth time plus interval: 3 + 5 = 8 s,
// then 4 + 8 = 12 s. The first wave comes 1 s after the start.
TEST(WaveSchedule, WavesComeAfterTheirTroopsBirthTimeAndInterval) {
  GameClient::LevelData level;
  level.troopData = {Troop(1, {{301001, 3}}, 3), Troop(2, {{301001, 2}}, 4), Troop(3, {{301001, 1}}, 0)};
  level.intervals = {5, 8};
  const std::vector<float> times = SpawnTimes(level);
  ASSERT_EQ(times.size(), 3u);
  EXPECT_NEAR(times[0], 1.0f, 0.02f);
  EXPECT_NEAR(times[1] - times[0], 8.0f, 0.02f) << "A's birth time 3 + interval 5";
  EXPECT_NEAR(times[2] - times[1], 12.0f, 0.02f) << "B's birth time 4 + interval 8";
}

TEST(WaveSchedule, FaultyRowsGiveEmptyWavesAndNoPause) {
  GameClient::LevelData level;
  level.troopData = {Troop(1, {{301001, 1}}, 2), nullptr, Troop(3, {{301001, 1}}, 0)};
  level.intervals = {};  // shorter than the troops: no pause
  const std::vector<float> times = SpawnTimes(level);
  ASSERT_EQ(times.size(), 3u);
  EXPECT_NEAR(times[1] - times[0], 2.0f, 0.02f);
  // The null troop still counts as a wave but adds no birth time, so the third follows about one
  // frame later. The tolerance of just over a frame absorbs rounding.
  EXPECT_NEAR(times[2] - times[1], 0.01f, 0.011f);
  EXPECT_TRUE(WaveSchedule::Releases(nullptr).empty()) << "an empty troop slot releases nothing";

  WaveSchedule none;
  none.Start(nullptr);  // a day without a Level row
  EXPECT_TRUE(none.AllSpawned());
}

// The spacing is the birth time divided by the count of all monsters, and each kind starts again
// at 0. Two kinds of two over 2 s give 2 / 4 = 0.5 s, so both kinds appear at 0 and 0.5; dividing
// by each kind's own count would give 1 s. Counts of zero release nothing.
TEST(WaveSchedule, ATroopIsReleasedOverItsBirthTimeKindBesideKind) {
  struct Case {
    std::vector<std::pair<int, int>> monsters;
    std::vector<float> delays;
  };
  const Case cases[] = {
      {{{301001, 4}}, {0, 0.5f, 1.0f, 1.5f}},
      {{{301001, 2}, {301002, 2}}, {0, 0.5f, 0, 0.5f}},
      {{{301001, 0}, {301002, 0}}, {}},
  };
  for (const Case& c : cases) {
    const auto troop = Troop(9, c.monsters, 2);
    std::vector<float> delays;
    for (const MonsterRelease& r : WaveSchedule::Releases(troop.get())) delays.push_back(r.delay);
    // Exact comparison of floats works here because multiples of 0.5 have exact binary values;
    // other birth times or counts may need a tolerance.
    EXPECT_EQ(delays, c.delays);
  }
}

TEST(WaveSchedule, DayKeysAreTheChapterAZeroAndATwoDigitDay) {
  EXPECT_EQ(GameClient::LevelData::LevelKey(1, 5), "1005");
  EXPECT_EQ(GameClient::LevelData::LevelKey(1, 12), "1012");
  EXPECT_EQ(GameClient::LevelData::LevelKey(12, 3), "12003");
}

}  // namespace
}  // namespace Game
