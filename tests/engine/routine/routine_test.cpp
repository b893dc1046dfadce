/*
 * Runs coroutines on a runtime that is stepped by hand in frames of a fixed length, so that a wait
 * can be checked as an exact number of frames. A routine runs up to its first wait inside
 * StartRoutine and goes on during later steps, writing what it reached into a Progress record or a
 * captured local. The tests then read those records, the runtime's count of live routines and the
 * captured log. Whatever a routine refers to has to outlive it, which decides the order of the
 * fixture's members.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <ostream>
#include <string>
#include <stdexcept>

#include "engine/app/Runtime.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "tests/engine/support/ErrorLines.h"

namespace {

constexpr double kFrame = 0.1;  // real seconds per frame in these tests

struct Owner : Engine::Component {};

// Counts how far a routine got; the flag `cleaned` proves its locals were destroyed.
struct Progress {
  int steps = 0;
  bool finished = false;
  bool cleaned = false;
  // Stays -1 until the wait is over, then holds the number of the frame that resumed the routine.
  std::int64_t resumedFrame = -1;
};

// Lives as a local inside a coroutine. Its destructor runs when the body ends and also when a
// suspended coroutine is destroyed, so `cleaned` without `finished` means that the routine was
// stopped in mid wait.
struct Guard {
  Progress* progress;
  ~Guard() { progress->cleaned = true; }
};

// The coroutine keeps only a reference to `p`, so the record must live until the routine is freed.
// The guard is made before the wait so that it exists while the routine is suspended.
Engine::Routine WaitScaled(Progress& p, float seconds) {
  Guard guard{&p};
  co_await Engine::WaitForSeconds(seconds);
  p.resumedFrame = Engine::Time::FrameCount();
  p.finished = true;
}

Engine::Routine WaitReal(Progress& p, float seconds) {
  Guard guard{&p};
  co_await Engine::WaitForSecondsRealtime(seconds);
  p.resumedFrame = Engine::Time::FrameCount();
  p.finished = true;
}

struct Routines : ::testing::Test {
  // Before the runtime: routines still waiting at the end write to them while they are freed.
  std::deque<Progress> progress;
  // A deque leaves its elements in place when it grows at the end, so references held by earlier
  // routines stay valid; a vector could move the records away from under them.
  Progress& NewProgress() { return progress.emplace_back(); }
  Engine::Runtime runtime;
  // Members are initialised in the order they are declared, so the runtime already exists when the
  // object is created.
  Engine::GameObject* object = Engine::GameObject::Create("Owner");
  Owner* owner = object->AddComponent<Owner>();

  // Frames stepped until `p` finished (or the limit).
  int FramesUntilFinished(const Progress& p, int limit = 100) {
    // Steps before it looks, so the result is the number of frames stepped and is at least 1 even
    // for a routine that had already finished.
    for (int i = 1; i <= limit; ++i) {
      runtime.Step(kFrame);
      if (p.finished) return i;
    }
    return -1;
  }
};

}  // namespace

struct ClockCase {
  float timeScale;
  // Counted in real seconds if `realtime` is set, otherwise in seconds multiplied by the time
  // scale.
  float seconds;
  bool realtime;
  int expectedFrames;  // -1: never within 100 frames
};

// 1.3 as "1_3": test names take letters, digits and underscores only.
std::string NameNumber(float value) {
  // Rounds, because a product such as 1.3f * 10 could land just below 13 and be cut to 12. Only
  // one decimal survives: 0.25 and 0.3 would both become "0_3", and gtest needs the names within a
  // suite to differ.
  const long tenths = std::lround(value * 10.0f);
  return std::to_string(tenths / 10) + "_" + std::to_string(tenths % 10);
}

// e.g. "Scaled1_0sAtScale1_3"
std::string CaseName(const ClockCase& c) {
  return std::string(c.realtime ? "Real" : "Scaled") + NameNumber(c.seconds) + "sAtScale" + NameNumber(c.timeScale);
}

// gtest finds this by argument lookup and prints the case by name in its messages instead of as
// raw bytes.
void PrintTo(const ClockCase& c, std::ostream* out) { *out << CaseName(c); }

class RoutineClocks : public Routines, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(RoutineClocks, WaitsOnTheirOwnClock) {
  const ClockCase c = GetParam();
  Engine::Time::SetTimeScale(c.timeScale);
  Progress& p = NewProgress();
  owner->StartRoutine(c.realtime ? WaitReal(p, c.seconds) : WaitScaled(p, c.seconds));
  // Holds for the wait of 0 seconds as well: it still suspends and ends in the next frame.
  EXPECT_FALSE(p.finished);
  // Waits of a full second rely on ten frames of 0.1 being enough, although ten such doubles added
  // up come to slightly less than 1.
  EXPECT_EQ(FramesUntilFinished(p), c.expectedFrames);
}

// 0.1 s real frames: scaled frames are 0.1 * scale seconds long.
INSTANTIATE_TEST_SUITE_P(Scales, RoutineClocks,
                         ::testing::Values(ClockCase{1.0f, 1.0f, false, 10},
                                           ClockCase{1.3f, 1.3f, false, 10},
                                           ClockCase{1.3f, 1.0f, false, 8},   // 0.13 * 8 = 1.04
                                           ClockCase{2.0f, 1.0f, false, 5},
                                           ClockCase{0.0f, 0.5f, false, -1},  // paused for ever
                                           ClockCase{0.0f, 1.0f, true, 10},   // real time runs on
                                           ClockCase{1.3f, 1.0f, true, 10},
                                           ClockCase{2.0f, 1.0f, true, 10},
                                           ClockCase{1.0f, 0.0f, false, 1}),  // at least a frame
                         [](const auto& info) { return CaseName(info.param); });

TEST_F(Routines, PausedScaledWaitResumesWhenTimeScaleReturns) {
  Progress& p = NewProgress();
  Engine::Time::SetTimeScale(0.0f);
  owner->StartRoutine(WaitScaled(p, 0.25f));
  // Two real seconds pass, but at scale 0 none of them count towards the wait.
  runtime.StepFrames(20, kFrame);
  EXPECT_FALSE(p.finished);
  Engine::Time::SetTimeScale(1.0f);
  // The wait starts from nothing: 0.2 s after two frames is short of 0.25, 0.3 after the third is
  // enough.
  EXPECT_EQ(FramesUntilFinished(p), 3);
}

TEST_F(Routines, FramesUntilAndNestedRoutines) {
  std::vector<std::string> log;
  bool gate = false;
  // The lambdas are kept in named locals because a coroutine reads its captures through the
  // closure object, which must still exist whenever it resumes.
  auto child = [&]() -> Engine::Routine {
    log.push_back("child start");
    co_await Engine::WaitFrames(2);
    log.push_back("child end");
  };
  auto parent = [&]() -> Engine::Routine {
    log.push_back("parent start");  // runs inside StartRoutine
    co_await Engine::NextFrame();
    log.push_back("frame " + std::to_string(Engine::Time::FrameCount()));
    co_await child();
    log.push_back("after child " + std::to_string(Engine::Time::FrameCount()));
    co_await Engine::WaitUntil([&] { return gate; });
    log.push_back("gate " + std::to_string(Engine::Time::FrameCount()));
  };
  owner->StartRoutine(parent());
  EXPECT_EQ(log, (std::vector<std::string>{"parent start"}));
  runtime.StepFrames(4, kFrame);
  gate = true;
  runtime.StepFrames(2, kFrame);
  // Frame 1 resumes the parent and starts the child at once. The child's two frames end in frame
  // 3, where the parent goes on without losing another frame. The gate is still shut in frame 4
  // and is seen open in frame 5; frame 6 adds nothing.
  EXPECT_EQ(log, (std::vector<std::string>{"parent start", "frame 1", "child start", "child end",
                                           "after child 3", "gate 5"}));
}

TEST_F(Routines, StopWhenTheOwnerIsDisabledOrDestroyedMidWait) {
  Progress& byDisable = NewProgress();
  Progress& byDeactivate = NewProgress();
  Progress& byDestroy = NewProgress();
  Progress& byObjectDestroy = NewProgress();
  auto* second = Engine::GameObject::Create("Second");
  auto* secondOwner = second->AddComponent<Owner>();
  auto* third = Engine::GameObject::Create("Third");
  auto* thirdOwner = third->AddComponent<Owner>();
  auto* fourth = Engine::GameObject::Create("Fourth");

  owner->StartRoutine(WaitScaled(byDisable, 1.0f));
  secondOwner->StartRoutine(WaitReal(byDeactivate, 1.0f));
  thirdOwner->StartRoutine(WaitScaled(byDestroy, 1.0f));
  // Started on the object itself rather than on one of its components.
  fourth->StartRoutine(WaitScaled(byObjectDestroy, 1.0f));
  EXPECT_EQ(runtime.Routines().Count(), 4u);
  runtime.StepFrames(3, kFrame);

  owner->SetEnabled(false);
  second->SetActive(false);
  Engine::GameObject::Destroy(thirdOwner);
  Engine::GameObject::Destroy(fourth);
  // Disabling and deactivating free the routine at once, before another frame is stepped. The two
  // destroyed owners are checked only after more frames, since destruction is deferred.
  EXPECT_TRUE(byDisable.cleaned);
  EXPECT_TRUE(byDeactivate.cleaned);
  // Two more seconds, well past the waits of one second, so a routine that survived would have
  // finished.
  runtime.StepFrames(20, kFrame);
  for (const Progress* p : {&byDisable, &byDeactivate, &byDestroy, &byObjectDestroy}) {
    EXPECT_FALSE(p->finished);
    EXPECT_TRUE(p->cleaned);
  }
  EXPECT_EQ(runtime.Routines().Count(), 0u);

  // Re-enabling does not revive a stopped routine.
  owner->SetEnabled(true);
  runtime.StepFrames(20, kFrame);
  EXPECT_FALSE(byDisable.finished);
}

TEST_F(Routines, StopRoutineAndStoppingItselfFromInside) {
  Progress& p = NewProgress();
  const Engine::RoutineId id = owner->StartRoutine(WaitScaled(p, 1.0f));
  // An id of 0 stands for a routine that was not started.
  ASSERT_NE(id, 0u);
  EXPECT_TRUE(runtime.Routines().IsRunning(id));
  owner->StopRoutine(id);
  EXPECT_FALSE(runtime.Routines().IsRunning(id));
  EXPECT_TRUE(p.cleaned);

  int ticks = 0;
  auto selfStopping = [&]() -> Engine::Routine {
    for (;;) {
      ++ticks;
      // The body is still running here, so it carries on to its next wait and is simply not
      // resumed from there. The first tick comes inside StartRoutine and the next two in frames 1
      // and 2; the other eight frames add none.
      if (ticks == 3) owner->StopAllRoutines();
      co_await Engine::NextFrame();
    }
  };
  owner->StartRoutine(selfStopping());
  runtime.StepFrames(10, kFrame);
  EXPECT_EQ(ticks, 3);
}

TEST_F(Routines, ExceptionsAreLoggedWithTheOwnerAndCaughtByAwaitingParents) {
  ::Testing::ExpectErrorLines({"routine of 'Owner/"});
  Engine::Log::Capture capture;
  auto failing = []() -> Engine::Routine {
    // Waiting first makes the throw happen during a step instead of inside StartRoutine. The step
    // must keep the exception from reaching the test.
    co_await Engine::NextFrame();
    throw std::runtime_error("bad wave table");
  };
  owner->StartRoutine(failing());
  runtime.StepFrames(2, kFrame);
  EXPECT_TRUE(capture.Contains("routine of 'Owner/"));
  EXPECT_TRUE(capture.Contains("bad wave table"));
  EXPECT_EQ(runtime.Routines().Count(), 0u);

  bool caught = false;
  auto parent = [&]() -> Engine::Routine {
    try {
      // The child's exception comes out of this co_await, so the parent can handle it like one
      // from an ordinary call.
      co_await failing();
    } catch (const std::runtime_error&) {
      caught = true;
    }
  };
  owner->StartRoutine(parent());
  runtime.StepFrames(2, kFrame);
  EXPECT_TRUE(caught);
}

TEST_F(Routines, StartOnAnInactiveOwnerIsRefused) {
  Engine::Log::Capture capture;
  owner->SetEnabled(false);
  Progress& p = NewProgress();
  EXPECT_EQ(owner->StartRoutine(WaitScaled(p, 1.0f)), 0u);
  // Twice the length of the wait, so an unfinished routine here was refused and not merely slow.
  runtime.StepFrames(20, kFrame);
  EXPECT_FALSE(p.finished);
  EXPECT_EQ(runtime.Routines().Count(), 0u);
  EXPECT_TRUE(capture.Contains("not started"));
}
