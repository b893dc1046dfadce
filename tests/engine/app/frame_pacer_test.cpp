// The frame cap on a pinned clock: frames start at the cap and never early, a late sleep does not
// slow the average, and a slow frame is followed by neither a wait nor a burst.

#include <gtest/gtest.h>

#include <vector>

#include "engine/app/FramePacer.h"

namespace {

// Time moves only when a frame works or the pacer sleeps; a sleep may wake `oversleep` late.
struct PinnedClock final : Engine::PacerClock {
  double now = 100.0;
  double oversleep = 0.0;
  double Now() override { return now; }
  void SleepUntil(double seconds) override {
    if (seconds > now) now = seconds + oversleep;
  }
};

struct Pacing : ::testing::Test {
  static constexpr double kRate = 60.0;
  static constexpr double kPeriod = 1.0 / kRate;
  PinnedClock clock;
  Engine::FramePacer pacer{kRate, clock};
  std::vector<double> starts{clock.now};

  // Runs frames that each take the given seconds of work; records when each next one starts.
  void Run(const std::vector<double>& work) {
    for (const double seconds : work) {
      clock.now += seconds;
      pacer.WaitForNextFrame();
      starts.push_back(clock.now);
    }
  }
  double Gap(std::size_t frame) const { return starts[frame] - starts[frame - 1]; }
};

TEST_F(Pacing, QuickFramesStartOnePeriodApart) {
  Run(std::vector<double>(120, 0.002));
  for (std::size_t i = 1; i < starts.size(); ++i) EXPECT_NEAR(Gap(i), kPeriod, 1e-9) << "frame " << i;
  EXPECT_NEAR(starts.back() - starts.front(), 2.0, 1e-9);  // 120 frames in two seconds
}

TEST_F(Pacing, LateWakeUpsKeepTheAverageAndNoFrameComesEarly) {
  clock.oversleep = 0.0005;
  Run(std::vector<double>(60, 0.001));
  for (std::size_t i = 1; i < starts.size(); ++i) EXPECT_GE(Gap(i), kPeriod - 1e-9) << "frame " << i;
  // Each wake-up is late on its own; the schedule does not drift by 60 of them.
  EXPECT_NEAR(starts.back() - starts.front(), 1.0 + clock.oversleep, 1e-9);
}

TEST_F(Pacing, ASlowFrameIsFollowedAtOnceAndThenAtThePace) {
  Run({0.002, 0.050, 0.002, 0.002});
  EXPECT_NEAR(Gap(2), 0.050, 1e-9);     // no sleep after the slow frame
  EXPECT_NEAR(Gap(3), kPeriod, 1e-9);   // and no short frames to catch up
  EXPECT_NEAR(Gap(4), kPeriod, 1e-9);
}

TEST_F(Pacing, AFrameALittleLateKeepsTheSchedule) {
  Run({0.002, kPeriod * 1.1, 0.002});
  EXPECT_NEAR(Gap(2), kPeriod * 1.1, 1e-9);
  EXPECT_NEAR(starts[3] - starts[1], 2 * kPeriod, 1e-9);  // the next one makes the time up
}

TEST(FramePacerRate, FollowsTheDisplayAndDefaultsTo60) {
  struct Case {
    int displayHz;
    bool vsync;
    double rate;
  };
  for (const Case& c : {Case{144, false, 144.0}, Case{0, false, 60.0}, Case{-1, false, 60.0},
                        Case{60, true, 63.0}, Case{0, true, 63.0}}) {
    EXPECT_NEAR(Engine::FramePacer::WindowRate(c.displayHz, c.vsync), c.rate, 1e-9)
        << c.displayHz << " Hz, vsync " << c.vsync;
  }
}

}  // namespace
