/*
 * Steps a runtime by hand at time scales 1, 2 and 0 and checks what each frame adds to the scaled,
 * unscaled and real clocks. The steps build on one another: the totals sum all three frames, and
 * the refused negative scale must leave the 0 set before it.
 */
#include <gtest/gtest.h>

#include "engine/app/Runtime.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "tests/engine/support/ErrorLines.h"

TEST(Time, ClocksScaleClampAndCountFrames) {
  ::Testing::ExpectErrorLines({"Time::SetTimeScale: refused scale -1"});
  Engine::Runtime runtime;
  runtime.Step(0.1);
  EXPECT_EQ(Engine::Time::FrameCount(), 1);
  EXPECT_FLOAT_EQ(Engine::Time::DeltaTime(), 0.1f);

  Engine::Time::SetTimeScale(2.0f);
  EXPECT_FLOAT_EQ(Engine::Time::DeltaTime(), 0.1f);  // the current frame keeps its values
  runtime.Step(0.1);
  EXPECT_FLOAT_EQ(Engine::Time::DeltaTime(), 0.2f);
  EXPECT_FLOAT_EQ(Engine::Time::UnscaledDeltaTime(), 0.1f);

  Engine::Time::SetTimeScale(0.0f);
  runtime.Step(5.0);  // a long stall: clamped to the maximum delta
  EXPECT_FLOAT_EQ(Engine::Time::DeltaTime(), 0.0f);
  EXPECT_FLOAT_EQ(Engine::Time::UnscaledDeltaTime(), 1.0f / 3.0f);
  // Scaled time is 0.1 + 0.2 + 0; unscaled time adds the clamped third, real time the full 5
  // seconds.
  EXPECT_NEAR(Engine::Time::TimeSinceStart(), 0.3, 1e-6);
  EXPECT_NEAR(Engine::Time::UnscaledTime(), 0.2 + 1.0 / 3.0, 1e-6);
  EXPECT_NEAR(Engine::Time::RealtimeSinceStartup(), 5.2, 1e-9);
  EXPECT_EQ(Engine::Time::FrameCount(), 3);

  Engine::Log::Capture capture;
  Engine::Time::SetTimeScale(-1.0f);
  EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.0f);
  EXPECT_TRUE(capture.Contains("refused"));
}
