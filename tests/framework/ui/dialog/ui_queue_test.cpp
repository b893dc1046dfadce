/*
 * Runs the popup queue on a stepped clock, with popups that only note their name and time and stay
 * open until the test reports them done. Items go in through InQueue, and Trigger shows the first;
 * each done then starts a 0.2 s gap, after which the queue picks the next by kind. The tests cover
 * that order, the gap, the dropped repeats, and how processing ends when the queue is empty or
 * held. Every test that finishes a popup must step frames before it expects the next one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Runtime.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "framework/ui/dialog/UIQueue.h"

namespace {

using UI::QueueEnumType;

struct Shown {
  std::string name;
  double at;  // scaled seconds
};

class UIQueueTest : public ::testing::Test {
 protected:
  // A popup that records when it was shown and keeps its "done" for the test to call.
  UI::UIQueueItem Popup(QueueEnumType type, std::string name) {
    return UI::UIQueueItem(type, [this, name](UI::UIQueueItem::Done done) {
      shown_.push_back({name, Engine::Time::TimeSinceStart()});
      // Keeping done without calling it is what holds the popup open. Showing another popup
      // overwrites it, so only the latest can be finished.
      pendingDone_ = std::move(done);
    });
  }
  void Frames(int count) { runtime_.StepFrames(count, kFrame); }
  void FinishCurrent() {
    ASSERT_TRUE(pendingDone_) << "no popup is waiting for done";
    // Taken out before the call, so that a popup shown during done() could store its own callback
    // without having it wiped afterwards.
    auto done = std::move(pendingDone_);
    // A moved-from function object need not be empty, so it is cleared by hand; otherwise the
    // assertion above could pass with nothing waiting.
    pendingDone_ = nullptr;
    done();
  }

  // Four frames make up the 0.2 s gap, and the ten frames most tests step, 0.5 s, are well past
  // it.
  static constexpr double kFrame = 0.05;
  Engine::Runtime runtime_;
  UI::UIQueue queue_;
  std::vector<Shown> shown_;
  UI::UIQueueItem::Done pendingDone_;
};

TEST_F(UIQueueTest, ShowsByKindOnePerNoRepeatKindAndWaitsPointTwoSecondsBetween) {
  queue_.InQueue(Popup(QueueEnumType::LevelUp, "LevelUp"));
  queue_.InQueue(Popup(QueueEnumType::RewardGet, "RewardGet"));
  queue_.InQueue(Popup(QueueEnumType::HeroUnlock, "HeroUnlock#1"));
  queue_.InQueue(Popup(QueueEnumType::RewardGet, "RewardGet#2"));  // dropped: one waits
  queue_.InQueue(Popup(QueueEnumType::HeroUnlock, "HeroUnlock#2"));
  queue_.Trigger();
  EXPECT_TRUE(queue_.IsProcessing);

  for (int i = 0; i < 4; ++i) {
    Frames(3);  // the popup stays open a while
    // Taken after the popup has been open for three frames, so the gap is measured from done and
    // not from when the popup was shown.
    const double doneAt = Engine::Time::TimeSinceStart();
    FinishCurrent();
    Frames(10);
    if (i < 3) {
      ASSERT_EQ(shown_.size(), static_cast<std::size_t>(i + 2));
      // The next popup can only appear on a frame, so it may be up to one 0.05 s frame off; the
      // extra 0.001 absorbs rounding.
      EXPECT_NEAR(shown_.back().at - doneAt, 0.2, 0.051) << shown_.back().name;
    }
  }
  std::vector<std::string> names;
  for (const Shown& s : shown_) names.push_back(s.name);
  // RewardGet comes first although LevelUp was added before it, so kind decides the order. Two
  // items of the same kind keep their order of arrival.
  EXPECT_EQ(names, (std::vector<std::string>{"RewardGet", "LevelUp", "HeroUnlock#1", "HeroUnlock#2"}));
  EXPECT_FALSE(queue_.IsProcessing) << "the Trigger that found the queue empty clears it";
}

TEST_F(UIQueueTest, TheGapIsScaledTime) {
  queue_.InQueue(Popup(QueueEnumType::LevelUp, "first"));
  queue_.InQueue(Popup(QueueEnumType::UnlockTask, "second"));
  queue_.Trigger();
  Engine::Time::SetTimeScale(0);
  Frames(1);
  FinishCurrent();
  Frames(40);  // two real seconds, no game time
  EXPECT_EQ(shown_.size(), 1u);
  // A 0.05 s frame now adds 0.025 s of game time, so the gap needs about eight frames: six are too
  // few and nine are enough.
  Engine::Time::SetTimeScale(0.5f);
  Frames(6);  // 0.3 s real is only 0.15 s of game time
  EXPECT_EQ(shown_.size(), 1u);
  Frames(3);  // 0.225 s of game time
  EXPECT_EQ(shown_.size(), 2u);
}

TEST_F(UIQueueTest, NoRepeatKindAcceptsAgainOnceTakenOutAndContainsTellsWaitingOnly) {
  queue_.InQueue(Popup(QueueEnumType::RewardGet, "a"));
  EXPECT_TRUE(queue_.IsContainsType(QueueEnumType::RewardGet));
  queue_.Trigger();  // "a" is on screen
  EXPECT_FALSE(queue_.IsContainsType(QueueEnumType::RewardGet));
  // Only waiting items count as repeats, so "b" is accepted while "a" is still open.
  queue_.InQueue(Popup(QueueEnumType::RewardGet, "b"));
  EXPECT_TRUE(queue_.IsContainsType(QueueEnumType::RewardGet));
}

TEST_F(UIQueueTest, LaterLowerKindIsShownBeforeWaitingHigherKinds) {
  queue_.InQueue(Popup(QueueEnumType::UnlockFund, "fund"));
  queue_.InQueue(Popup(QueueEnumType::GuideHero, "guide"));
  queue_.Trigger();
  // The queue chooses when the gap ends, not when an item is added, so this late arrival overtakes
  // "guide", which has waited longer.
  queue_.InQueue(Popup(QueueEnumType::RewardGet, "reward"));  // while "fund" is open
  FinishCurrent();
  Frames(10);
  ASSERT_EQ(shown_.size(), 2u);
  EXPECT_EQ(shown_[1].name, "reward");
}

TEST_F(UIQueueTest, ItemWithoutActionIsSkippedInsteadOfStallingTheQueue) {
  queue_.InQueue(UI::UIQueueItem(QueueEnumType::RewardGet, nullptr));
  queue_.InQueue(Popup(QueueEnumType::LevelUp, "LevelUp"));
  Engine::Log::Capture capture;
  queue_.Trigger();
  // No frame has been stepped, so skipping the empty item and showing the next both happen inside
  // the one Trigger call.
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_EQ(shown_[0].name, "LevelUp");
  EXPECT_TRUE(capture.Contains("skipped a RewardGet popup with no action"));

  // A queue holding only such items ends processing.
  FinishCurrent();
  // Added during the gap after LevelUp. When the gap ends the queue finds only this item, skips it
  // and stops processing.
  queue_.InQueue(UI::UIQueueItem(QueueEnumType::UnlockAfk, nullptr));
  Frames(10);
  EXPECT_FALSE(queue_.IsProcessing);
}

TEST_F(UIQueueTest, DoneTwiceRunsOneChain) {
  queue_.InQueue(Popup(QueueEnumType::HeroUnlock, "h1"));
  queue_.InQueue(Popup(QueueEnumType::HeroUnlock, "h2"));
  queue_.InQueue(Popup(QueueEnumType::HeroUnlock, "h3"));
  queue_.Trigger();
  // Copied, not moved, because it is called twice and pendingDone_ will be overwritten when h2 is
  // shown.
  auto done = pendingDone_;
  done();
  done();  // a popup reporting twice
  Frames(10);
  // If each call started its own chain, h2 and h3 would both appear within these ten frames and
  // the size would be 3.
  EXPECT_EQ(shown_.size(), 2u) << "h3 must wait for h2's done";
}

TEST_F(UIQueueTest, ClearCallbackRunsOnceWhenTheQueueRunsDry) {
  int cleared = 0;
  queue_.UIQueueClearCallBack = [&] { ++cleared; };
  queue_.InQueue(Popup(QueueEnumType::LevelUp, "only"));
  queue_.Trigger();
  // Nothing is waiting any more, but the popup is still open, so the queue does not count as dry
  // until its done and the gap have passed.
  EXPECT_EQ(cleared, 0);
  FinishCurrent();
  Frames(10);
  EXPECT_EQ(cleared, 1);
  // Triggering an empty queue that has already reported must not run the callback again.
  queue_.Trigger();
  EXPECT_EQ(cleared, 1);
}

TEST_F(UIQueueTest, AHeldQueueShowsNothingAndKeepsWhatWaitsUntilTheNextTrigger) {
  bool held = false;
  int cleared = 0;
  // The condition is captured by reference and asked again each time the queue wants to show
  // something, so changing held takes effect without setting it anew.
  queue_.SetHold([&] { return held; });
  queue_.UIQueueClearCallBack = [&] { ++cleared; };
  queue_.InQueue(Popup(QueueEnumType::LevelUp, "first"));
  queue_.InQueue(Popup(QueueEnumType::HeroUnlock, "second"));
  queue_.Trigger();
  ASSERT_EQ(shown_.size(), 1u);
  FinishCurrent();
  // Set after done has already started the gap, so the hold must be checked when the gap ends and
  // not only when done is called.
  held = true;  // another page covers the home page within the gap
  Frames(10);
  EXPECT_EQ(shown_.size(), 1u);
  EXPECT_FALSE(queue_.IsProcessing);
  EXPECT_TRUE(queue_.IsContainsType(QueueEnumType::HeroUnlock));
  EXPECT_EQ(cleared, 0) << "the queue has not run dry";
  held = false;
  queue_.Trigger();
  // The release itself shows nothing; the new Trigger shows the waiting popup at once, with no
  // further gap.
  ASSERT_EQ(shown_.size(), 2u);
  EXPECT_EQ(shown_.back().name, "second");
}

}  // namespace
