#include "engine/core/Log.h"

#include <gtest/gtest.h>

TEST(Log, CaptureSeesLinesAtOrAboveTheMinimumLevel) {
  Engine::Log::Capture capture;
  Engine::Log::Info("value ", 42, " ok");
  Engine::Log::Debug("hidden");
  EXPECT_TRUE(capture.Contains("value 42 ok"));
  EXPECT_FALSE(capture.Contains("hidden"));
}
