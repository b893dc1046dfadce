/*
 * Checks how ForEachAsync walks a list when a step decides, through the next callback it receives,
 * when the following item starts. Four of the tests append strings to one events vector captured
 * by reference, so a single comparison covers both what ran and in which order. They differ in
 * when next is called: inside the step, twice, a frame later through a routine, or not at all.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/app/Runtime.h"
#include "engine/core/Log.h"
#include "engine/routine/Routine.h"
#include "framework/util/AsyncExt.h"

using Framework::AsyncExt;
using Events = std::vector<std::string>;

TEST(AsyncExt, SynchronousNextRunsTheWholeListBeforeTheCallReturns) {
  Events events;
  AsyncExt::ForEachAsync<int>({1, 2, 3},
      [&](const int& item, std::function<void()> next) {
        events.push_back("step " + std::to_string(item));
        next();
      },
      [&] { events.push_back("done"); });
  events.push_back("returned");
  EXPECT_EQ(events, (Events{"step 1", "step 2", "step 3", "done", "returned"}));
}

TEST(AsyncExt, EmptyListCallsDoneInsideTheCall) {
  Events events;
  AsyncExt::ForEachAsync<int>({}, [&](const int&, std::function<void()>) { events.push_back("step"); },
                              [&] { events.push_back("done"); });
  events.push_back("returned");
  EXPECT_EQ(events, (Events{"done", "returned"}));
}

TEST(AsyncExt, NextCalledTwiceAdvancesOnceAndDoneRunsOnce) {
  Engine::Log::Capture capture;
  Events events;
  std::vector<std::function<void()>> nexts;
  AsyncExt::ForEachAsync<std::string>({"a", "b"},
      [&](const std::string& item, std::function<void()> next) {
        events.push_back(item);
        // Stores a copy so that the test can call next after the step has returned. The loop
        // stands still until then, which is why one entry is expected before the first call.
        nexts.push_back(next);
      },
      [&] { events.push_back("done"); });
  ASSERT_EQ(nexts.size(), 1u);
  nexts[0]();
  nexts[0]();  // ignored: item b must not start twice
  ASSERT_EQ(nexts.size(), 2u);
  nexts[1]();
  nexts[1]();  // ignored: done must not run twice
  EXPECT_EQ(events, (Events{"a", "b", "done"}));
  EXPECT_TRUE(capture.Contains("called again"));
}

TEST(AsyncExt, NextCalledFramesLaterContinuesFrameByFrame) {
  Engine::Runtime runtime;
  Events events;
  // Takes next by value so the coroutine frame owns it across the suspension. Each item then costs
  // one Step: step 1 runs inside ForEachAsync, step 2 in the first Step and done in the second.
  auto later = [](std::function<void()> next) -> Engine::Routine {
    co_await Engine::NextFrame();
    next();
  };
  AsyncExt::ForEachAsync<int>({1, 2},
      [&](const int& item, std::function<void()> next) {
        events.push_back("step " + std::to_string(item));
        runtime.StartRoutine(later(std::move(next)));
      },
      [&] { events.push_back("done"); });
  EXPECT_EQ(events, (Events{"step 1"}));
  runtime.Step(0.1);
  EXPECT_EQ(events, (Events{"step 1", "step 2"}));
  runtime.Step(0.1);
  EXPECT_EQ(events, (Events{"step 1", "step 2", "done"}));
}

TEST(AsyncExt, AStepThatNeverCallsNextStopsTheLoop) {
  bool done = false;
  int steps = 0;
  AsyncExt::ForEachAsync<int>({1, 2, 3}, [&](const int&, std::function<void()>) { ++steps; },
                              [&] { done = true; });
  EXPECT_EQ(steps, 1);
  EXPECT_FALSE(done);
}
