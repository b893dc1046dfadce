// Timeline behaviour of tweens and sequences: eases, loops, carry-over, callbacks, kill and
// rewind, both clocks. Node-bound tweens are tested in node_tween_test.cpp.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/TweenManager.h"

namespace Engine {
namespace {

// Drives tweens and sequences through the shared TweenManager with hand-fed time steps, so every
// expected value can be worked out on paper. Linear ties a tween to a test's local float by
// reference, Step advances the manager, and the test then reads the float and its callback
// counters. Nothing moves between steps, so setters chained right after creation still take
// effect. The manager is one instance for the whole process, which is why it is emptied around
// each test.
class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override { TweenManager::Instance().Clear(); }
  // The test's locals are gone by now, while tweens left in the manager still refer to them; they
  // must go before another Update could write through those references.
  void TearDown() override { TweenManager::Instance().Clear(); }
  static void Step(float dt, int frames = 1) {
    // Both clocks get the same step here, so scaled and unscaled tweens advance alike; a test
    // about the clocks has to call Update itself.
    for (int i = 0; i < frames; ++i) TweenManager::Instance().Update(dt, dt);
  }
  TweenerPtr Linear(float& value, float end, float duration) {
    // Both lambdas hold a reference to `value`, which must therefore outlive the tween.
    auto t = Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, end,
                        duration);
    // With a linear ease the value is the plain share of elapsed time, which the expected numbers
    // below rely on.
    t->SetEase(Ease::Linear);
    return t;
  }
};

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
  // Covers the enumerators from 0 up to InOutBounce; an ease placed after it would not be checked.
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
    const Ease e = static_cast<Ease>(i);
    EXPECT_NEAR(EaseValue(e, 0.0f), 0.0f, 1e-4f) << i;
    EXPECT_NEAR(EaseValue(e, 1.0f), 1.0f, 1e-4f) << i;
  }
  EXPECT_NEAR(EaseValue(Ease::InQuad, 0.5f), 0.25f, 1e-6f);
  EXPECT_NEAR(EaseValue(Ease::OutQuad, 0.5f), 0.75f, 1e-6f);
  EXPECT_NEAR(EaseValue(Ease::InOutCubic, 0.5f), 0.5f, 1e-6f);
  EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0.0f);     // winds up below the start
  EXPECT_GT(EaseValue(Ease::OutBack, 0.8f), 1.0f);    // overshoots the end
  // The first bounce arc touches the end value at 1/2.75 of the time: 7.5625 * (1/2.75)^2 = 1.
  EXPECT_NEAR(EaseValue(Ease::OutBounce, 1.0f / 2.75f), 1.0f, 1e-4f);
  Ease parsed = Ease::Linear;
  EXPECT_TRUE(ParseEase("InOutSine", parsed));
  EXPECT_EQ(parsed, Ease::InOutSine);
  EXPECT_FALSE(ParseEase("Wobbly", parsed));
}

TEST_F(TweenTest, ValueReachesEndAndCompletesOnce) {
  float x = 0.0f;
  int completed = 0;
  Linear(x, 10.0f, 1.0f)->OnComplete([&] { ++completed; });
  Step(0.25f);
  EXPECT_FLOAT_EQ(x, 2.5f);
  // Ten more steps run 2.5 s, well past the 0.75 s left, so a repeated completion would show in
  // the counter.
  Step(0.25f, 10);
  EXPECT_FLOAT_EQ(x, 10.0f);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(TweenManager::Instance().Count(), 0);  // auto-killed
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
  float x = 0.0f;
  Linear(x, 10.0f, 1.0f)->SetDelay(0.5f);
  x = 4.0f;  // changed by someone else before the tween starts
  Step(0.5f);
  EXPECT_FLOAT_EQ(x, 4.0f);
  Step(0.5f);
  // Half-way from 4 to 10 is 7; a start read at creation would have given 5.
  EXPECT_FLOAT_EQ(x, 7.0f);
}

TEST_F(TweenTest, ClocksScaledStopsAtTimeScaleZeroUnscaledRuns) {
  float scaled = 0.0f;
  float unscaled = 0.0f;
  Linear(scaled, 1.0f, 1.0f);
  Linear(unscaled, 1.0f, 1.0f)->SetUnscaled(true);
  // The first argument is the scaled step, the second the unscaled one.
  for (int i = 0; i < 5; ++i) TweenManager::Instance().Update(0.0f, 0.1f);  // paused game
  EXPECT_FLOAT_EQ(scaled, 0.0f);
  EXPECT_NEAR(unscaled, 0.5f, 1e-5f);
}

TEST_F(TweenTest, LoopsCarryLeftoverTimeIntoTheNextPass) {
  struct Case { LoopType type; int loops; float dt; float expected; int steps; };
  const Case cases[] = {
      {LoopType::Restart, 3, 0.25f, 0.5f, 2},   // 2.5 passes of 0.1 s: half-way in pass 3
      {LoopType::Yoyo, 3, 0.25f, 0.5f, 2},      // passes 1 and 3 forward, 2 back
      {LoopType::Yoyo, 4, 0.15f, 0.5f, 1},      // pass 2, half-way back
      {LoopType::Restart, 3, 1.0f, 1.0f, 3},    // beyond the end: the end value
  };
  for (const Case& c : cases) {
    // Unfinished tweens of the previous row refer to an `x` and `steps` whose scope has ended.
    TweenManager::Instance().Clear();
    float x = 0.0f;
    int steps = 0;
    Linear(x, 1.0f, 0.1f)->SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; });
    Step(c.dt);
    EXPECT_NEAR(x, c.expected, 1e-4f) << static_cast<int>(c.type) << " " << c.loops;
    // Counts finished passes: 0.25 s holds two whole passes of 0.1 s, and the last row stops at 3
    // because only three loops exist, though 1 s would hold ten.
    EXPECT_EQ(steps, c.steps);
  }
}

TEST_F(TweenTest, EndlessYoyoNeverCompletesAndKeepsPrecision) {
  float x = 0.0f;
  bool completed = false;
  Linear(x, 1.0f, 1.0f)->SetLoops(-1, LoopType::Yoyo).OnComplete([&] { completed = true; });
  Step(0.5f, 20001);  // 10000.5 s: pass 10001 (odd index 10000 is forward), half-way
  EXPECT_FALSE(completed);
  // Near 10000 neighbouring floats lie about 0.001 apart, so the tolerance leaves room for little
  // more than one such step.
  EXPECT_NEAR(x, 0.5f, 1e-3f);
  EXPECT_EQ(TweenManager::Instance().Count(), 1);
}

TEST_F(TweenTest, SequenceCarriesTimeAcrossTweens) {
  // Four tweens of 0.1 s stepped by 0.25 s: two and a half are done after one step.
  std::vector<float> v(4, 0.0f);
  auto seq = Tweens::MakeSequence();
  // The lambdas refer to elements of `v`, so the vector must not grow while the sequence lives.
  for (float& x : v) seq->Append(Linear(x, 1.0f, 0.1f));
  EXPECT_EQ(TweenManager::Instance().Count(), 1);  // the nested tweens left the manager
  Step(0.25f);
  EXPECT_FLOAT_EQ(v[0], 1.0f);
  EXPECT_FLOAT_EQ(v[1], 1.0f);
  EXPECT_NEAR(v[2], 0.5f, 1e-5f);
  EXPECT_FLOAT_EQ(v[3], 0.0f);
}

TEST_F(TweenTest, AppendedTweensChainFromTheValueLeftByThePreviousOne) {
  float x = 0.0f;
  auto seq = Tweens::MakeSequence();
  seq->Append(Linear(x, 10.0f, 0.5f)).Append(Linear(x, 20.0f, 0.5f));
  Step(0.75f);
  // The second tween starts at 0.5 s from the 10 left by the first: 10 + (20 - 10) * 0.5 = 15. A
  // start of 0 read at creation would give 10.
  EXPECT_FLOAT_EQ(x, 15.0f);
}

TEST_F(TweenTest, SequenceIntervalsInsertsJoinsAndCallbacksInTimeOrder) {
  std::vector<std::string> log;
  float a = 0.0f;
  float b = 0.0f;
  auto seq = Tweens::MakeSequence();
  seq->AppendCallback([&] { log.push_back("start"); });
  seq->Append(Linear(a, 1.0f, 1.0f));
  // Join places the tween at the start of the one just appended, so b runs from 0 to 0.5 s beside
  // a.
  seq->Join(Linear(b, 2.0f, 0.5f));
  seq->AppendInterval(0.5f);
  seq->AppendCallback([&] { log.push_back("end"); });
  // Inserted at an absolute time and added after "end", yet it must run before it, because time
  // decides the order.
  seq->InsertCallback(0.75f, [&] { log.push_back("0.75"); });
  seq->OnComplete([&] { log.push_back("complete"); });
  // 1.0 s of a plus the 0.5 s interval; the joined tween and the callbacks add nothing.
  EXPECT_FLOAT_EQ(seq->Duration(), 1.5f);
  Step(0.5f);
  EXPECT_FLOAT_EQ(a, 0.5f);
  EXPECT_FLOAT_EQ(b, 2.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"start"}));
  // One step crosses 0.75 s, 1.5 s and the end together, so the log shows the order within a
  // single update.
  Step(2.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "0.75", "end", "complete"}));
}

TEST_F(TweenTest, RestartLoopingSequenceReplaysCallbacksAndRestoresStarts) {
  float x = 0.0f;
  int calls = 0;
  auto seq = Tweens::MakeSequence();
  seq->AppendCallback([&] { ++calls; });
  seq->Append(Linear(x, 1.0f, 1.0f));
  seq->SetLoops(3);
  Step(1.25f);
  EXPECT_EQ(calls, 2);
  // The second pass begins again at 0, giving 0.25; had it started from the 1 left by the first
  // pass, x would stay at 1.
  EXPECT_NEAR(x, 0.25f, 1e-5f);
  Step(5.0f);
  EXPECT_EQ(calls, 3);
  EXPECT_FLOAT_EQ(x, 1.0f);
}

TEST_F(TweenTest, KillAndRewindByTarget) {
  // Only the addresses of these two ints matter: they tell the tweens' targets apart.
  int owner = 0;
  int other = 0;
  float a = 0.0f;
  float b = 0.0f;
  bool killed = false;
  bool completed = false;
  Linear(a, 1.0f, 1.0f)->SetTarget(&owner).OnKill([&] { killed = true; })
      .OnComplete([&] { completed = true; });
  Linear(b, 1.0f, 1.0f)->SetTarget(&other).SetAutoKill(false);
  Step(0.5f);
  EXPECT_TRUE(Tweens::IsTweening(&owner));
  EXPECT_EQ(Tweens::Kill(&owner), 1);
  EXPECT_TRUE(killed);
  // A plain kill reports OnKill but not OnComplete, and leaves the value where it was.
  EXPECT_FALSE(completed);
  EXPECT_FALSE(Tweens::IsTweening(&owner));
  Step(0.25f);
  EXPECT_FLOAT_EQ(a, 0.5f);  // no longer moves
  EXPECT_FLOAT_EQ(b, 0.75f);

  EXPECT_EQ(Tweens::Rewind(&other), 1);
  EXPECT_FLOAT_EQ(b, 0.0f);
  Step(0.25f);
  EXPECT_FLOAT_EQ(b, 0.0f);  // rewound tweens are paused
  // Complete also works on the paused tween and takes it straight to its end value.
  EXPECT_EQ(Tweens::Complete(&other), 1);
  EXPECT_FLOAT_EQ(b, 1.0f);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEnd) {
  float x = 0.0f;
  int target = 0;
  bool completed = false;
  Linear(x, 3.0f, 1.0f)->SetTarget(&target).OnComplete([&] { completed = true; });
  Step(0.1f);
  // The second argument asks for completion first, so x jumps from 0.3 to 3 and OnComplete runs.
  Tweens::Kill(&target, true);
  EXPECT_FLOAT_EQ(x, 3.0f);
  EXPECT_TRUE(completed);
}

TEST_F(TweenTest, DeadOwnerStopsTheTweenWithoutCallbacks) {
  bool alive = true;
  float x = 0.0f;
  bool anyCallback = false;
  auto t = Linear(x, 1.0f, 1.0f);
  t->SetLink([&] { return alive; }, &alive);
  t->OnComplete([&] { anyCallback = true; }).OnKill([&] { anyCallback = true; });
  Step(0.5f);
  alive = false;
  // This step would have finished the tween; since the predicate now returns false, the value is
  // not written again.
  Step(1.0f);
  EXPECT_FLOAT_EQ(x, 0.5f);
  EXPECT_FALSE(anyCallback);
  EXPECT_EQ(TweenManager::Instance().Count(), 0);
}

TEST_F(TweenTest, CallbacksMayKillAndCreateTweensDuringUpdate) {
  float x = 0.0f;
  float y = 0.0f;
  int target = 0;
  Linear(x, 1.0f, 0.1f)->OnComplete([&] {
    Tweens::Kill(&target);
    Linear(y, 1.0f, 0.1f);  // starts moving next frame
  });
  Linear(y, 5.0f, 10.0f)->SetTarget(&target);
  Step(0.2f);
  // The 10 s tween was created second and is killed before its turn in the same update, otherwise
  // y would be 0.1. The new tween gets none of this step's time.
  EXPECT_FLOAT_EQ(y, 0.0f);
  Step(0.05f);
  EXPECT_NEAR(y, 0.5f, 1e-5f);
}

TEST_F(TweenTest, PunchAndShakeReturnToTheStart) {
  TweenValue v{5.0f, 5.0f, 0.0f, 0.0f};
  auto get = [&] { return v; };
  auto set = [&](const TweenValue& n) { v = n; };
  Tweens::Punch(get, set, {2.0f, 0.0f, 0, 0}, 2, 1.0f, 4);
  Step(1.0f / 8.0f);  // first swing's peak
  EXPECT_GT(v[0], 6.0f);
  EXPECT_FLOAT_EQ(v[1], 5.0f);
  // Ends past the 1 s duration, where the value must be exactly the start again, with no leftover
  // swing.
  Step(1.0f);
  EXPECT_FLOAT_EQ(v[0], 5.0f);

  float maxOffset = 0.0f;
  Tweens::Shake(get, set, {3.0f, 3.0f, 0, 0}, 2, 1.0f, 10, true, 7)->OnUpdate([&] {
    maxOffset = std::max({maxOffset, std::abs(v[0] - 5.0f), std::abs(v[1] - 5.0f)});
  });
  // 0.95 s in all, so the shake is still running while the largest offset is gathered.
  Step(0.05f, 19);
  EXPECT_GT(maxOffset, 0.1f);
  EXPECT_LE(maxOffset, 3.0f);
  Step(0.05f, 2);
  EXPECT_FLOAT_EQ(v[0], 5.0f);
  EXPECT_FLOAT_EQ(v[1], 5.0f);
}

TEST_F(TweenTest, DelayedCallAndZeroDurationTween) {
  int calls = 0;
  Tweens::DelayedCall(0.3f, [&] { ++calls; });
  float x = 0.0f;
  Linear(x, 4.0f, 0.0f);
  // A zero duration reaches its end on the first update, while the delayed call still has 0.1 s to
  // wait.
  Step(0.2f);
  EXPECT_EQ(calls, 0);
  EXPECT_FLOAT_EQ(x, 4.0f);
  Step(0.2f);
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, RelativeAndFrom) {
  float x = 2.0f;
  Linear(x, 3.0f, 1.0f)->SetRelative();
  Step(1.0f);
  EXPECT_FLOAT_EQ(x, 5.0f);
  Linear(x, 1.0f, 1.0f)->From({9.0f, 0, 0, 0});
  // A step of zero length is enough to apply the From value.
  Step(0.0f);
  EXPECT_FLOAT_EQ(x, 9.0f);
  // Half-way from 9 to 1 is 5.
  Step(0.5f);
  EXPECT_FLOAT_EQ(x, 5.0f);
}

}  // namespace
}  // namespace Engine
