// The home page's rules apart from its widgets: the top bar's texts, the chapter carousel's
// arrows and red dots, where goal boxes sit, and the goal statistics names.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "menu/home/BarFormat.h"
#include "menu/home/ChapterCarousel.h"
#include "menu/home/ChapterGoals.h"

namespace GameClient {
namespace {

// One row of the countdown table. An empty optional means the countdown is hidden, which is
// different from showing an empty text. The name also becomes part of the test's name, so it must
// be unique and hold only letters, digits or underscores.
struct CountdownCase {
  const char* name;
  int seconds;
  std::optional<std::string> text;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes.
void PrintTo(const CountdownCase& c, std::ostream* os) { *os << c.name; }

class RestoreCountdownTest : public ::testing::TestWithParam<CountdownCase> {};

TEST_P(RestoreCountdownTest, MinutesAndSecondsOrHidden) {
  EXPECT_EQ(TopBarFormat::RestoreCountdown(GetParam().seconds), GetParam().text);
}

// 125 s is 2 * 60 + 5, so 02:05. 3725 s is 62 * 60 + 5 and stays 62:05, as there is no hours part.
// Zero and negative values both hide the text.
INSTANTIATE_TEST_SUITE_P(
    TopBar, RestoreCountdownTest,
    ::testing::Values(CountdownCase{"NothingPending", 0, std::nullopt},
                      CountdownCase{"Negative", -3, std::nullopt},
                      CountdownCase{"OneSecond", 1, "00:01"},
                      CountdownCase{"TwoMinutesFive", 125, "02:05"},
                      CountdownCase{"AFullPeriod", 1200, "20:00"},
                      CountdownCase{"MinutesNotCappedAt59", 3725, "62:05"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ExpCase {
  const char* name;
  std::int64_t exp;
  std::int64_t toLevel;
  const char* text;
  float fill;
};
void PrintTo(const ExpCase& c, std::ostream* os) { *os << c.name; }

class ExpTextTest : public ::testing::TestWithParam<ExpCase> {};

TEST_P(ExpTextTest, ShortNumbersAndFill) {
  EXPECT_EQ(TopBarFormat::Exp(GetParam().exp, GetParam().toLevel), GetParam().text);
  EXPECT_FLOAT_EQ(TopBarFormat::ExpFill(GetParam().exp, GetParam().toLevel), GetParam().fill);
}

// 12346 becomes 12.346K, rounded to 12.35K, and fills 12346 / 20000 = 0.6173 of the bar. For 300
// of 271 only the fill is held at 1; the text keeps the real number.
INSTANTIATE_TEST_SUITE_P(
    TopBar, ExpTextTest,
    ::testing::Values(ExpCase{"WholeNumbersBelowAThousand", 0, 271, "0/271", 0.0f},
                      ExpCase{"ThousandsTrailingZerosDropped", 1500, 2000, "1.5K/2K", 0.75f},
                      ExpCase{"TwoDecimals", 12346, 20000, "12.35K/20K", 0.6173f},
                      ExpCase{"OverfullClampsTheBar", 300, 271, "300/271", 1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TopBarFormatTest, StaminaIsCurrentOverMaximumEvenAboveIt) {
  EXPECT_EQ(TopBarFormat::Stamina(12, 30), "12/30");
  EXPECT_EQ(TopBarFormat::Stamina(45, 30), "45/30");
}

// Follow sets the newest chapter and shows it. Previous and Next return whether they moved: from 3
// two steps reach 1, and the third returns false and stays there.
TEST(ChapterCarouselTest, ArrowsStopAtChapterOneAndAtTheNewestChapter) {
  ChapterCarousel carousel;
  carousel.Follow(1);
  EXPECT_FALSE(carousel.ShowPrevious());
  EXPECT_FALSE(carousel.ShowNext());
  EXPECT_FALSE(carousel.Previous());
  EXPECT_FALSE(carousel.Next());

  carousel.Follow(3);
  EXPECT_EQ(carousel.Current(), 3);
  EXPECT_TRUE(carousel.ShowPrevious());
  EXPECT_FALSE(carousel.ShowNext());
  EXPECT_TRUE(carousel.Previous());
  EXPECT_TRUE(carousel.Previous());
  EXPECT_FALSE(carousel.Previous());
  EXPECT_EQ(carousel.Current(), 1);
  EXPECT_TRUE(carousel.ShowNext());

  carousel.Follow(4);  // a newly opened chapter is shown at once
  EXPECT_EQ(carousel.Current(), 4);
}

// Two steps back from 5 show chapter 3, so the left dot may ask about 1 and 2 and the right dot
// about 4 and 5. Chapter 6 lies past the newest one and must not light the right dot, even though
// the callback accepts it.
TEST(ChapterCarouselTest, RedDotsLookOnlyAtChaptersOnTheirSide) {
  ChapterCarousel carousel;
  carousel.Follow(5);
  carousel.Previous();
  carousel.Previous();  // showing 3 of 5
  const std::set<int> ready = {1};
  auto claimable = [&](int c) { return ready.count(c) > 0; };
  EXPECT_TRUE(carousel.PreviousDot(claimable));
  EXPECT_FALSE(carousel.NextDot(claimable));
  const std::set<int> shownOnly = {3};
  auto shown = [&](int c) { return shownOnly.count(c) > 0; };
  EXPECT_FALSE(carousel.PreviousDot(shown)) << "the shown chapter's own box has its own dot";
  EXPECT_FALSE(carousel.NextDot(shown));
  auto beyond = [](int c) { return c == 6; };  // not open yet
  EXPECT_FALSE(carousel.NextDot(beyond));
}

// The position is width * day / last day: 800 * 10 / 20 = 400, and the last goal sits at the full
// width. A last day of 0 gives 0 instead of a division by zero.
TEST(ChapterCarouselTest, GoalBoxesSitAtTheirDaysShareOfTheBar) {
  EXPECT_FLOAT_EQ(ChapterCarousel::GoalX(800, 10, 20), 400);  // a two-goal chapter
  EXPECT_FLOAT_EQ(ChapterCarousel::GoalX(800, 20, 20), 800);
  EXPECT_FLOAT_EQ(ChapterCarousel::GoalX(800, 10, 30), 800.0f / 3);
  EXPECT_FLOAT_EQ(ChapterCarousel::GoalX(800, 10, 0), 0) << "a row without days";
}

// The arguments are chapter and goal, and the name carries the goal's day: goal 3 of chapter 5
// gives 5-30. An empty result means there is no name, as for chapter 6 or a third goal in chapter
// 1. The spelling is part of the event name and is matched exactly.
TEST(ChapterGoalsTest, StatisticsNamesOnlyForTheFirstFiveChapters) {
  EXPECT_EQ(ChapterGoals::EventName(1, 1), "Chapter_Box_1-10_Unclock");
  EXPECT_EQ(ChapterGoals::EventName(1, 2), "Chapter_Box_1-20_Unclock");
  EXPECT_EQ(ChapterGoals::EventName(1, 3), "");
  EXPECT_EQ(ChapterGoals::EventName(5, 3), "Chapter_Box_5-30_Unclock");
  EXPECT_EQ(ChapterGoals::EventName(6, 1), "");
}

}  // namespace
}  // namespace GameClient
