/*
 * Checks the text helpers for large numbers and durations, the calendar stamps, and the drop-in
 * animation of dialogs. The text helpers are compared with fixed strings. The stamps are read
 * under a pinned clock and offset, so the results do not depend on the machine. The animation
 * needs a runtime, which the test steps frame by frame to see the start, the movement and the
 * final callback.
 */
#include "client/core/SUtility.h"

#include <gtest/gtest.h>

#include "engine/app/Runtime.h"
#include "engine/core/Clock.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"

namespace GameClient {
namespace {

struct BigNumCase {
  double number;
  int decimals;
  const char* text;
};

TEST(SUtilityTest, FormatBigNumPicksTheSuffixAndRoundsHalvesToEven) {
  // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, and 1250 is 1.25K, shown as 1.2K.
  // Trailing zeros are dropped, so 2000 with two decimals is 2K. Negative numbers get no suffix,
  // and -0.4 rounds to 0 without a minus sign.
  const BigNumCase cases[] = {
      {999.5, 1, "1000"},   // below the K threshold, rounded to even
      {1500, 1, "1.5K"},    {2000, 2, "2K"},   {2.5, 0, "2"},       {3.5, 0, "4"},
      {16500, 2, "16.5K"},  {999, 2, "999"},   {1000, 0, "1K"},     {1250, 1, "1.2K"},
      {1e6, 1, "1M"},       {2.5e9, 1, "2.5B"}, {1e12, 0, "1T"},    {1e15, 0, "1AA"},
      {1e26, 0, "1AE"},     {5e25, 0, "50AD"}, {-1500, 1, "-1500"}, {0, 2, "0"},
      {-0.4, 0, "0"},
  };
  for (const BigNumCase& c : cases) {
    EXPECT_EQ(SUtility::Kit_FormatBigNum(c.number, c.decimals), c.text)
        << c.number << " with " << c.decimals << " decimals";
  }
}

TEST(SUtilityTest, NumToTimeShowsMinutesBelowAnHourAndHoursAbove) {
  EXPECT_EQ(SUtility::Kit_NumToTime(0.0f), "");
  // Fractions of a second are cut off, not rounded, so 59.9 does not become a full minute.
  EXPECT_EQ(SUtility::Kit_NumToTime(59.9f), "00:59");
  EXPECT_EQ(SUtility::Kit_NumToTime(307.0f), "05:07");
  EXPECT_EQ(SUtility::Kit_NumToTime(3599.0f), "59:59");
  EXPECT_EQ(SUtility::Kit_NumToTime(3600.0f), "01:00:00");
  EXPECT_EQ(SUtility::Kit_NumToTime(3605.0f), "01:00:05");
  // Hours run on past a day: 360000 / 3600 = 100.
  EXPECT_EQ(SUtility::Kit_NumToTime(360000.0f), "100:00:00");
}

TEST(SUtilityTest, NumToTimeHmsAlwaysShowsHours) {
  UI::Text element;
  SUtility::Kit_NumToTimeHMS(element, 0.0f);
  EXPECT_EQ(element.text, "00:00:00");
  SUtility::Kit_NumToTimeHMS(element, 168.0f * 3600.0f);
  EXPECT_EQ(element.text, "168:00:00");
  SUtility::Kit_NumToTimeHMS(element, 65.7f);
  EXPECT_EQ(element.text, "00:01:05");
}

TEST(SUtilityTest, StampsFollowTheLocalCalendar) {
  // 2026-03-10 23:59:30 at UTC+8 is 15:59:30 UTC.
  const std::int64_t utc = 1773158370;  // 2026-03-10 15:59:30 UTC
  // The pin takes milliseconds and an offset in seconds, while the stamps below are in seconds.
  Engine::Clock::ScopedPin pin(utc * 1000, 8 * 3600);
  EXPECT_EQ(SUtility::Stamp_NowDateTime(), utc);
  EXPECT_EQ(SUtility::GetRemainTimeToTomorrow(), 30);
  EXPECT_EQ(SUtility::Stamp_Today_23_59_59() - SUtility::Stamp_Today_00_00_00(), 86399);
  // Local midnight lies 86370 seconds back, which leaves the 30 seconds expected above from a day
  // of 86400.
  EXPECT_EQ(SUtility::Stamp_Today_00_00_00(), utc - (23 * 3600 + 59 * 60 + 30));
  EXPECT_EQ(SUtility::Stamp_NowDateDay(), (utc + 8 * 3600) / 86400);
  EXPECT_EQ(SUtility::Stamp_StampToTime(SUtility::Stamp_NowDateTime()),
            SUtility::NowLocalDateTime());
}

}  // namespace
}  // namespace GameClient


namespace GameClient {
namespace {

TEST(SUtilityDialogTest, DropInEndsAtTheOriginOnUnscaledTimeThenCallsBack) {
  Engine::Runtime runtime;
  Engine::GameObject* content = Engine::GameObject::Create("Content");
  Engine::Time::SetTimeScale(0.0f);  // a paused battle does not hold dialogs
  bool done = false;
  SUtility::UI_DialogAnimation_1(content, [&] { done = true; });
  // The content is moved to its start height by the call itself, before any frame has run.
  EXPECT_EQ(content->transform().LocalPosition().y, 1920.0f);
  runtime.StepFrames(10, 0.02);  // 0.2 s: still on the way up
  EXPECT_LT(content->transform().LocalPosition().y, 1920.0f);
  EXPECT_FALSE(done);
  // Brings the total to 30 frames, or 0.6 s, by which time the content has landed and the callback
  // has run.
  runtime.StepFrames(20, 0.02);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(content->transform().LocalPosition().y, 0.0f);
}

}  // namespace
}  // namespace GameClient
