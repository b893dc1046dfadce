// The season pass module on a pinned clock (2026-03-10 12:00 at UTC+8: March, the Water theme).
#include <gtest/gtest.h>

#include <set>

#include "client/core/SUtility.h"
#include "engine/core/Clock.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/util/DateTimeExt.h"
#include "progression/commonpass/CommonPassModule.h"
#include "tests/progression/ProgressionFixture.h"
#include "tests/framework/support/GameTexts.h"

namespace GameClient {
namespace {

using Testing::EventRecorder;
using Framework::LocalizedUtil::T;

// Local midnight of a day at UTC+8, in UTC milliseconds.
std::int64_t LocalMs(int year, int month, int day, int hour = 0) {
  // The parts are read as wall-clock time, so the zone offset is taken off to get UTC: midnight of
  // 1 April at UTC+8 is 16:00 UTC on 31 March. The parts must form a real date, since the result
  // is dereferenced unchecked.
  auto date = Framework::DateTime::FromParts(year, month, day, hour);
  return date->Milliseconds() - std::int64_t{Testing::kZone} * 1000;
}

// Tests here write the pass's public fields directly to reach a state, then call one method and
// compare. The helpers build small reward tables and add up reward lists, so that an expectation
// can be a plain total that does not depend on random draws.
class CommonPassTest : public Testing::ProgressionFixture {
 protected:
  CommonPassModule& Pass() { return *Client::Ins()->CommonPass; }
  int Amount(ItemType type) { return Bag().AcquireItemInfo(type)->Amount; }
  // Replaces the theme's rows with `rows` (levels 1..n of the Water theme) and restarts the pass.
  void UseRows(const std::vector<std::pair<RewardPtr, RewardPtr>>& rows) {
    // Rows of the other themes go as well, so this suits tests that stay in March, the Water
    // month. Ids run from 301 like the game's own Water rows, which lets a test claim its first
    // row as 301.
    Pass().CommonPassLevelDatas.Clear();
    int level = 0;
    for (const auto& [common, gold] : rows) {
      ++level;
      Pass().CommonPassLevelDatas.Add(
          300 + level, std::make_shared<CommonPassLevelData>(300 + level, CommonPassTheme::Water,
                                                              level, common, gold));
    }
    // Makes the pass take up the new rows. Callers set the level and points after this call, as
    // the state of the restarted pass.
    Pass().ResetPass();
  }
  static RewardPtr Item(RewardType type, int num) { return std::make_shared<Reward>(type, num); }
  static RewardPtr Pieces(int num, int hero) {
    return std::make_shared<RewardHero>(RewardType::HeroPuzzle, num, hero);
  }
  // The second argument is the box's id, not an amount; one such reward counts as a single box
  // when merged.
  static RewardPtr Box(int id) { return std::make_shared<RewardBox>(RewardType::RewardBox, id); }
  // Counts pieces already assigned to a hero. A random-piece reward left unresolved adds nothing,
  // so a matching total also shows that the random rewards were turned into real pieces.
  static int PiecesOf(const RewardList& list) {
    int sum = 0;
    for (const RewardPtr& r : list) sum += r->Type == RewardType::HeroPuzzle ? r->Num : 0;
    return sum;
  }
  // Looks at the top level of the list only: what is inside an unopened box is not counted.
  static int NumOf(const RewardList& list, RewardType type) {
    int sum = 0;
    for (const RewardPtr& r : list) sum += r->Type == type ? r->Num : 0;
    return sum;
  }
};

TEST_F(CommonPassTest, AFreshPlayerHasALockedPassOfTheMonthsThemeWithFifteenLevels) {
  BootTasks();
  // Ready is the state before the unlock; opening chapter 2 later moves the pass to Started.
  EXPECT_EQ(Pass().CurPassState, PassState::Ready);
  EXPECT_FALSE(Pass().IsPassUnlocked);
  EXPECT_EQ(Pass().CurPassTheme, CommonPassTheme::Water);
  EXPECT_EQ(Pass().CurPassLevel, 0);
  EXPECT_EQ(Pass().GetMaxLevel(), 15);
  EXPECT_FALSE(Pass().IsCanGetReward());
}

TEST_F(CommonPassTest, PointsRaiseLevelsAndTheSurplusOfTheLastLevelFillsTheSpecialBox) {
  struct Case {
    int level, points, special, add;
    int wantLevel, wantPoints, wantSpecial;
  };
  // A level costs 300 points. From zero, 4800 points pay 4500 for the fifteen levels and leave 300
  // for the box. At level 14, 250 + 400 = 650 spends 300 on the last level and 350 goes to the
  // box, while the level's own points end at 0.
  const Case cases[] = {
      {0, 299, 0, 1, 1, 0, 0},        // one point completes a level
      {0, 0, 0, 3000, 10, 0, 0},      // the premium tier's 3000 points
      {14, 250, 0, 400, 15, 0, 350},  // crossing the last level: the step's surplus
      {15, 0, 350, 500, 15, 0, 850},  // later points all go to the box
      {0, 0, 0, 4800, 15, 0, 300},
  };
  BootTasks();
  EventRecorder events;
  events.Watch(CommonPassModule::EventOnRefreshCommonPass, "refresh");
  for (const Case& c : cases) {
    Pass().CurPassLevel = c.level;
    Pass().CurPassPoint = c.points;
    Pass().SpecialRewardBoxPoint = c.special;
    // The recorder keeps counting across the cases, so the difference is compared: one refresh per
    // call, even when the call crosses ten levels.
    const int before = events.Count("refresh");
    Pass().AddPassPoint(c.add);
    EXPECT_EQ(Pass().CurPassLevel, c.wantLevel) << "+" << c.add << " at level " << c.level;
    EXPECT_EQ(Pass().CurPassPoint, c.wantPoints) << "+" << c.add << " at level " << c.level;
    EXPECT_EQ(Pass().SpecialRewardBoxPoint, c.wantSpecial) << "+" << c.add << " at level " << c.level;
    EXPECT_EQ(events.Count("refresh"), before + 1);
  }
}

TEST_F(CommonPassTest, ALevelIsBoughtForThirtyDiamondsOnlyWhenTheSpendSucceeds) {
  struct Case {
    int level, points, diamonds;
    bool bought;
    int wantLevel, wantPoints, wantSpecial, wantDiamonds;
  };
  // A level costs 30 diamonds and the pass must be between its first and last level. Reaching
  // level 15 leaves no further level to fill, which is why the 120 points move to the special box
  // there instead of staying.
  const Case cases[] = {
      {3, 120, 30, true, 4, 120, 0, 0},      // points stay where they were
      {3, 120, 29, false, 3, 120, 0, 29},    // too few diamonds: nothing changes
      {0, 0, 100, false, 0, 0, 0, 100},      // nothing to buy before the first level
      {15, 0, 100, false, 15, 0, 0, 100},    // nor after the last
      {14, 120, 30, true, 15, 0, 120, 0},    // the last level: the points move to the box
  };
  BootTasks();
  for (const Case& c : cases) {
    Pass().CurPassLevel = c.level;
    Pass().CurPassPoint = c.points;
    Pass().SpecialRewardBoxPoint = 0;
    // Sets the balance outright, so what an earlier case left in the bag has no influence on this
    // one.
    Bag().AcquireItemInfo(ItemType::Diamond)->SetAmount(c.diamonds);
    EXPECT_EQ(Pass().BuyOneLevel(), c.bought) << "level " << c.level << ", " << c.diamonds << " diamonds";
    EXPECT_EQ(Pass().CurPassLevel, c.wantLevel);
    EXPECT_EQ(Pass().CurPassPoint, c.wantPoints);
    EXPECT_EQ(Pass().SpecialRewardBoxPoint, c.wantSpecial);
    EXPECT_EQ(Amount(ItemType::Diamond), c.wantDiamonds);
  }
}

TEST_F(CommonPassTest, MonthsMapToThemesAndThePassEndsAtTheFirstOfTheNextMonth) {
  using Th = CommonPassTheme;
  // Indexed by month - 1. The three-month rhythm breaks in the middle of the year, June and July
  // both being Water, so a plain remainder by three would give the wrong theme from July on.
  const Th want[12] = {Th::Forest, Th::Ground, Th::Water,  Th::Forest, Th::Ground, Th::Water,
                       Th::Water,  Th::Forest, Th::Ground, Th::Water,  Th::Forest, Th::Ground};
  for (int month = 1; month <= 12; ++month) {
    EXPECT_EQ(CommonPassModule::ThemeOfMonth(month), want[month - 1]) << "month " << month;
  }
  BootTasks();
  struct Case {
    std::int64_t now;
    int endYear, endMonth;
  };
  // The second case crosses the year: from 23:00 on 31 December to 1 January leaves 3600 seconds.
  // The first leaves 16 days and 15 hours, 1436400 seconds.
  const Case cases[] = {{LocalMs(2026, 3, 15, 9), 2026, 4}, {LocalMs(2026, 12, 31, 23), 2027, 1}};
  for (const Case& c : cases) {
    // The clock has to be pinned before SetEndTime, which derives the end from the current month.
    Engine::Clock::Pin(c.now, Testing::kZone);
    Pass().SetEndTime();
    auto end = Framework::DateTimeExt::ToDateTime(Pass().EndTime);
    ASSERT_TRUE(end);
    EXPECT_EQ(end->ToString(), Framework::DateTime::FromParts(c.endYear, c.endMonth, 1)->ToString());
    EXPECT_EQ(Pass().EndLeftTime(), (LocalMs(c.endYear, c.endMonth, 1) - c.now) / 1000);
  }
}

TEST_F(CommonPassTest, CountdownShowsDaysFromADayOnAndSecondsBelowIt) {
  BootTasks();
  ::Testing::LoadGameTexts();  // the units' own words
  // The unit words are looked up after the texts are loaded, so the expected strings follow the
  // text table instead of repeating its wording.
  const std::string d = T("UI_COMMON_PASS_COUNTDOWN_DAY"), h = T("UI_COMMON_PASS_COUNTDOWN_HOUR"),
                    m = T("UI_COMMON_PASS_COUNTDOWN_MINUTE"), s = T("UI_COMMON_PASS_COUNTDOWN_SECOND");
  // From 86400 seconds on, the seconds are dropped: 12 days, 3 hours, 5 minutes and 7 seconds show
  // as 12, 3 and 5. One second less than a day switches to hours, minutes and seconds, and a
  // negative rest shows as zero.
  const std::pair<std::int64_t, std::string> cases[] = {
      {86400, "1" + d + " 0" + h + " 0" + m},
      {86399, "23" + h + " 59" + m + " 59" + s},
      {12 * 86400 + 3 * 3600 + 5 * 60 + 7, "12" + d + " 3" + h + " 5" + m},
      {61, "0" + h + " 1" + m + " 1" + s},
      {-5, "0" + h + " 0" + m + " 0" + s},
  };
  for (const auto& [left, text] : cases) EXPECT_EQ(SUtility::Kit_FormatCountdown(left), text) << left;
  // With the flag set, the colour tag encloses the number alone and the unit stays outside it.
  EXPECT_EQ(SUtility::Kit_FormatCountdown(86399, true),
            "<color=yellow>23</color>" + h + " <color=yellow>59</color>" + m +
                " <color=yellow>59</color>" + s);
}

TEST_F(CommonPassTest, AnEndedPassWaitsForItsDialogOnlyWhileSomethingIsLeftToClaim) {
  struct Case {
    const char* what;
    int level;
    bool allFreeClaimed;
    PassState want;
    int endEvents;
  };
  const Case cases[] = {
      {"level 0", 0, false, PassState::Started, 0},
      {"unclaimed rewards", 3, false, PassState::End, 1},
      // The unbought gold rewards are not offered: nothing is left.
      {"all free rewards claimed, no gold track", 3, true, PassState::Started, 0},
  };
  for (const Case& c : cases) {
    BootTasks();
    EventRecorder events;
    events.Watch(CommonPassModule::EventOnEndPass, "end");
    // The state and the unlock flag are set by hand to get a running pass without going through
    // the chapter unlock.
    Pass().CurPassState = PassState::Started;
    Pass().IsPassUnlocked = true;
    Pass().CurPassLevel = c.level;
    // Marks the free reward of all levels, reached or not; the gold flags stay unclaimed, which
    // the third case relies on.
    for (CommonPassLevelInfo* info : Pass().GetAllCommonPassLevelInfos()) {
      info->IsCommonRewardGet = c.allFreeClaimed;
    }
    // One second in the past, so the pass is just over when the day-change event makes the module
    // look at its end.
    Pass().EndTime = Framework::DateTimeExt::ToTimeStamp(Framework::DateTime::Now()) - 1;
    GameModule::EventOnTomorrow.Trigger();
    EXPECT_EQ(Pass().CurPassState, c.want) << c.what;
    EXPECT_EQ(events.Count("end"), c.endEvents) << c.what;
    // An ended pass keeps its level, from which the waiting rewards are worked out. With nothing
    // left to claim the next season has already begun, at level 0.
    EXPECT_EQ(Pass().CurPassLevel, c.want == PassState::End ? c.level : 0) << c.what;
    // Either way the next end is 1 April, 00:00.
    EXPECT_EQ(Framework::DateTimeExt::ToDateTime(Pass().EndTime)->ToString(), "2026-04-01 00:00:00");
    Client::Ins()->Destroy();
    runtime.Step(kFrame);
  }
}

TEST_F(CommonPassTest, APassSavedInMarchEndsAtAnAprilStartWithItsOwnThemeUntilTheReset) {
  // Pinned before the boot, so the module finds the saved end of 1 April already passed while it
  // loads.
  Engine::Clock::Pin(LocalMs(2026, 4, 2, 10), Testing::kZone);
  const std::int64_t endStamp = Framework::DateTimeExt::ToTimeStamp(*Framework::DateTime::FromParts(2026, 4, 1));
  // A PassInfo entry is the row's id with a pair of flags, free claimed and gold claimed. Row 301
  // belongs to the saved Water theme, 101 to Forest, and "x" matches no row.
  BootTasks(R"({"CommonPass": {"PassInfo": {"301": [1, 0], "101": [1, 1], "x": [1, 1]},
      "IsPassUnlocked": 1, "CurPassState": 1, "EndTime": )" + std::to_string(endStamp) +
            R"(, "PassTheme": 3, "PassLevel": 4, "PassPoint": 20}})");
  EXPECT_EQ(Pass().CurPassState, PassState::End);
  EXPECT_EQ(Pass().CurPassTheme, CommonPassTheme::Water);
  EXPECT_TRUE(Pass().GetCommonPassLevelInfo(301)->IsCommonRewardGet);
  // A record of another theme is of an ended season and skipped; a name no row has is kept as
  // stored until this season resets.
  EXPECT_EQ(Pass().GetCommonPassLevelInfo(101), nullptr);
  EXPECT_EQ(SaveNow()["CommonPass"]["PassInfo"].ToString(), R"({"301":[1,0],"x":[1,1]})");
  // Levels 2 to 4 free wait (level 1's was claimed).
  EXPECT_EQ(Pass().GetAllUnGotRewardData().size(), 3u);
  // Passing true also starts the next season after paying. Its theme comes from the pinned month,
  // April, hence Forest, and the old records go, the unknown "x" included.
  Pass().ClaimAll(true);
  EXPECT_EQ(Pass().CurPassState, PassState::Started);
  EXPECT_EQ(Pass().CurPassTheme, CommonPassTheme::Forest);
  EXPECT_EQ(Pass().CurPassLevel, 0);
  EXPECT_EQ(SaveNow()["CommonPass"]["PassInfo"].ToString(), "{}");
  EXPECT_EQ(Pass().GetCommonPassLevelInfo(101)->Data->Theme, CommonPassTheme::Forest);
}

TEST_F(CommonPassTest, UnlockingTakesThisMonthsThemeUnlessSomethingWasClaimed) {
  for (bool claimed : {false, true}) {
    // Both saves hold theme 2, Ground, although March is a Water month. The claimed one has a
    // record under 201, a Ground row; changing the theme would cut that claim off from its row, so
    // Ground is kept.
    BootTasks(claimed ? R"({"CommonPass": {"PassTheme": 2, "PassInfo": {"201": [1, 0]}, "PassLevel": 1}})"
                      : R"({"CommonPass": {"PassTheme": 2, "PassPoint": 120}})");
    // The count is set first because the event carries no chapter itself: the module looks at the
    // progress when it is triggered.
    Game().CompletedChapterCount = 1;  // chapter 2 open
    GameModule::EventOnUpdateMaxChapter.Trigger();
    EXPECT_TRUE(Pass().IsPassUnlocked);
    EXPECT_EQ(Pass().CurPassState, PassState::Started);
    EXPECT_EQ(Pass().CurPassTheme, claimed ? CommonPassTheme::Ground : CommonPassTheme::Water);
    EXPECT_EQ(Pass().GetMaxLevel(), 15);
    EXPECT_EQ(Pass().CurPassPoint, claimed ? 0 : 120);  // points before the unlock count
    // The home entry's red dot: on once a reached level has something to claim.
    EXPECT_FALSE(Pass().PassNotifyMark.IsNotify());
    if (!claimed) {
      // 120 + 180 makes exactly the 300 points of level 1, whose free reward lights the dot. The
      // claimed save stays dark because its level 1 is already taken and it has no gold track.
      Pass().AddPassPoint(180);
      EXPECT_TRUE(Pass().PassNotifyMark.IsNotify());
    }
    Client::Ins()->Destroy();
    runtime.Step(kFrame);
  }
}

TEST_F(CommonPassTest, TheSaveHoldsIntegersInItsOrderAndReadsBack) {
  BootTasks();
  Pass().IsPassUnlocked = true;
  Pass().CurPassState = PassState::Started;
  Pass().SetEndTime();
  Pass().IsGoldPassUnlocked = true;
  // 950 points are three levels of 300 and 50 left over, the level and points expected in the save
  // and after the reload.
  Pass().AddPassPoint(950);
  // Set directly, without the free claim, to show that the two flags are stored apart: the record
  // reads [0,1]. Rows with neither flag set are left out of PassInfo.
  Pass().GetCommonPassLevelInfo(CommonPassTheme::Water, 2)->IsGoldRewardGet = true;
  const Framework::JObject save = SaveNow()["CommonPass"].OptObject();
  std::vector<std::string> keys;
  for (const Framework::JMember& m : save) keys.push_back(m.Name);
  EXPECT_EQ(keys, (std::vector<std::string>{"PassInfo", "IsPassUnlocked", "IsShowGuideDetail",
                                            "IsShowGuideGoldPass", "IsShowGuidePass", "CurPassState",
                                            "EndTime", "IsGoldPassUnlocked", "PassTheme", "PassLevel",
                                            "PassPoint", "SpecialRewardBoxPoint"}));
  EXPECT_EQ(save["PassInfo"].ToString(), R"({"302":[0,1]})");
  // The default of -1 differs from the expected values, so a missing key cannot pass as a stored
  // number.
  EXPECT_EQ(save["PassLevel"].OptInt(-1), 3);
  EXPECT_EQ(save["PassPoint"].OptInt(-1), 50);
  EXPECT_EQ(save["IsGoldPassUnlocked"].OptInt(-1), 1);

  // Just the pass's section is put into the new save, and its text is made before the client is
  // destroyed.
  const std::string text = Framework::JObject{{"CommonPass", save}}.ToString();
  Client::Ins()->Destroy();
  runtime.Step(kFrame);
  BootTasks(text);
  EXPECT_EQ(Pass().CurPassLevel, 3);
  EXPECT_EQ(Pass().CurPassPoint, 50);
  EXPECT_TRUE(Pass().IsGoldPassUnlocked);
  EXPECT_TRUE(Pass().GetCommonPassLevelInfo(302)->IsGoldRewardGet);
}

TEST_F(CommonPassTest, OneClaimNeedsTheLevelThePreviousClaimAndForGoldTheTrack) {
  BootTasks();
  // Level 3 is reached and the row ids are 300 plus the level, so 302 is refused for the open
  // claim on 301 and 304 for its level.
  Pass().CurPassLevel = 3;
  const int l1 = 301, l2 = 302, l4 = 304;
  EXPECT_TRUE(Pass().ClaimLevelReward(l2, false).empty()) << "level 1 first";
  EXPECT_TRUE(Pass().ClaimLevelReward(l1, true).empty()) << "no gold track";
  EXPECT_TRUE(Pass().ClaimLevelReward(l4, false).empty()) << "not reached";
  const int gold = Amount(ItemType::Gold);
  const RewardList paid = Pass().ClaimLevelReward(l1, false);
  ASSERT_EQ(paid.size(), 1u);
  // Relies on the free reward of the first Water row being gold. The balance was read after the
  // refused claims, so it covers this payment alone.
  EXPECT_EQ(Amount(ItemType::Gold), gold + paid[0]->Num);
  EXPECT_TRUE(Pass().ClaimLevelReward(l1, false).empty()) << "claimed once";
  Pass().IsGoldPassUnlocked = true;
  // The free reward of this level is already taken; the gold one is claimed separately.
  EXPECT_FALSE(Pass().ClaimLevelReward(l1, true).empty());
}

TEST_F(CommonPassTest, ABoxRewardGrantsItsContentsAndShowsThem) {
  BootTasks();
  UseRows({{Box(4), Item(RewardType::Gold, 1)}});  // wooden chest: 500 gold, 10 Common pieces
  Pass().CurPassLevel = 1;
  const int gold = Amount(ItemType::Gold);
  // The returned list shows what came out of the box, not the box: its Common pieces arrive as
  // pieces of actual heroes. The row's gold-track reward is not part of this claim.
  const RewardList shown = Pass().ClaimLevelReward(301, false);
  EXPECT_EQ(Amount(ItemType::Gold), gold + 500);
  EXPECT_EQ(NumOf(shown, RewardType::Gold), 500);
  EXPECT_EQ(PiecesOf(shown), 10);
}

TEST_F(CommonPassTest, MergeFoldsEqualRewardsAndCountsBoxes) {
  BootTasks();
  // Equal rewards fold into the place where they first appear: gold 100 + 50 = 150, hero 7's
  // pieces 5 + 3 = 8, box 12 twice gives Num 2. Boxes with different ids stay apart, and none is
  // opened here, unlike in GetMergeRewardList.
  const RewardList merged = Pass().MergeReward(
      {Item(RewardType::Gold, 100), Pieces(5, 7), Item(RewardType::Gold, 50), Box(12), Pieces(3, 7),
       Box(12), Box(9)});
  ASSERT_EQ(merged.size(), 4u);
  EXPECT_EQ(merged[0]->Type, RewardType::Gold);
  EXPECT_EQ(merged[0]->Num, 150);
  EXPECT_EQ(merged[1]->Num, 8);
  EXPECT_EQ(static_cast<RewardBox&>(*merged[2]).RewardBoxID, 12);
  EXPECT_EQ(merged[2]->Num, 2);
  EXPECT_EQ(merged[3]->Num, 1);
  RewardList sorted = {Box(9), Pieces(1, 7), Item(RewardType::Diamond, 1), Item(RewardType::Gold, 1)};
  // Sorts the list in place: gold, diamonds, hero pieces, then boxes.
  CommonPassModule::CommonPassSortList(sorted);
  EXPECT_EQ(sorted[0]->Type, RewardType::Gold);
  EXPECT_EQ(sorted[1]->Type, RewardType::Diamond);
  EXPECT_EQ(sorted[2]->Type, RewardType::HeroPuzzle);
  EXPECT_EQ(sorted[3]->Type, RewardType::RewardBox);
}

TEST_F(CommonPassTest, TheGrantListGivesEveryPieceOnceToOneEntryPerHeroAndBoxesTheirContents) {
  BootTasks();
  const int archer = 200001, bull = 200002;
  // Two wooden chests (500 gold and 10 Common pieces each), fixed pieces of two heroes, random
  // UnCommon and Rare pieces outside boxes (no Rare hero is open yet: they go to the Common
  // heroes), and a Common-or-UnCommon share.
  UseRows({{Box(4), Pieces(5, archer)},
           {Box(4), Pieces(3, bull)},
           {Item(RewardType::HeroPuzzleRandomU, 6), Item(RewardType::HeroPuzzleRandomR, 4)},
           {Item(RewardType::HeroPuzzleRandomCU, 40), Item(RewardType::Diamond, 30)}});
  Pass().CurPassLevel = 4;
  Pass().IsGoldPassUnlocked = true;
  const RewardList list = Pass().GetMergeRewardList();
  EXPECT_EQ(NumOf(list, RewardType::Gold), 1000);
  EXPECT_EQ(NumOf(list, RewardType::Diamond), 30);
  // 20 pieces from the two chests, 5 and 3 fixed, 6 and 4 random, 40 shared: 78 in all. Which
  // heroes receive the random ones varies, so the sum is compared, not the split.
  EXPECT_EQ(PiecesOf(list), 20 + 5 + 3 + 6 + 4 + 40);
  std::set<int> heroes;
  for (const RewardPtr& r : list) {
    EXPECT_GT(r->Num, 0);
    EXPECT_NE(r->Type, RewardType::RewardBox);
    // The range test relies on the random-piece types lying next to each other in the enum, from
    // the CU type to the R type.
    EXPECT_FALSE(r->Type >= RewardType::HeroPuzzleRandomCU && r->Type <= RewardType::HeroPuzzleRandomR);
    if (auto* hero = dynamic_cast<RewardHero*>(r.get())) {
      // insert reports false for a hero already in the set, so a second entry for the same hero
      // fails here.
      EXPECT_TRUE(heroes.insert(hero->HeroID).second) << "hero " << hero->HeroID << " twice";
      const HeroData* row = Game().GetHeroData(hero->HeroID);
      ASSERT_NE(row, nullptr);
      EXPECT_NE(row->rarity, HeroRarity::Rare);
    }
  }
  EXPECT_TRUE(heroes.count(archer) && heroes.count(bull));

  // Claiming grants exactly that, once.
  const int gold = Amount(ItemType::Gold);
  // Read before the claim. The expected gain is then added up from what ClaimAll returns, so the
  // check holds however the random pieces fall.
  int archerPieces = Game().GetHeroInfo(archer)->PuzzleCount();
  const RewardList paid = Pass().ClaimAll(false);
  EXPECT_EQ(Amount(ItemType::Gold), gold + 1000);
  int want = 0;
  for (const RewardPtr& r : paid) {
    if (auto* hero = dynamic_cast<RewardHero*>(r.get()); hero && hero->HeroID == archer) want += r->Num;
  }
  EXPECT_EQ(Game().GetHeroInfo(archer)->PuzzleCount(), archerPieces + want);
  EXPECT_FALSE(Pass().IsCanGetReward());
  EXPECT_TRUE(Pass().GetMergeRewardList().empty());
}

TEST_F(CommonPassTest, ClaimAllOfACompletedPassTakesThePointsOfTheBoxesItPaid) {
  BootTasks();
  // Two rows make level 2 the last one, so setting that level completes the pass.
  UseRows({{Item(RewardType::Gold, 10), Item(RewardType::Gold, 20)},
           {Item(RewardType::Gold, 10), Item(RewardType::Gold, 20)}});
  Pass().CurPassLevel = 2;
  // At 1000 points a box, 2500 pays two boxes and keeps 500. The progress text shows the whole
  // 2500, not the rest towards the next box.
  Pass().SpecialRewardBoxPoint = 2500;
  EXPECT_TRUE(Pass().IsSpecialRewardBoxCanOpen());
  EXPECT_EQ(Pass().GetSpecialRewardBoxProgressStr(), "2500/1000");
  const RewardBoxData* box = Game().GetRewardBoxDataByType(RewardBoxType::CommonPassSpecific);
  // The rewards of the two boxes are listed one after the other without merging, hence twice the
  // entries of one box.
  EXPECT_EQ(Pass().GetAllUnGotSpecialRewardBoxData().size(), 2 * box->Reward.size());
  const int diamonds = Amount(ItemType::Diamond), gold = Amount(ItemType::Gold);
  Pass().ClaimAll(false);
  EXPECT_EQ(Amount(ItemType::Diamond) - diamonds, 2 * NumOf(box->Reward, RewardType::Diamond));
  EXPECT_EQ(Amount(ItemType::Gold) - gold, 20);  // the free track only: no gold track
  EXPECT_EQ(Pass().SpecialRewardBoxPoint, 500);
  EXPECT_FALSE(Pass().IsSpecialRewardBoxCanOpen());
  EXPECT_TRUE(Pass().GetAllUnGotRewardData().empty());
}

TEST_F(CommonPassTest, TheSpecialBoxOpensAtAThousandAndNeverGivesANegativeShare) {
  BootTasks();
  Pass().CurPassLevel = 15;
  // One point short: the box stays shut. With 1200, opening it takes 1000 and leaves 200.
  Pass().SpecialRewardBoxPoint = 999;
  EXPECT_TRUE(Pass().OpenSpecialBox().empty());
  Pass().SpecialRewardBoxPoint = 1200;
  const RewardBoxData* box = Game().GetRewardBoxDataByType(RewardBoxType::CommonPassSpecific);
  const RewardList opened = Pass().OpenSpecialBox();
  EXPECT_EQ(Pass().SpecialRewardBoxPoint, 200);
  // The box's Common-or-UnCommon share is handed out as pieces of actual heroes, with nothing lost
  // or added in the split.
  EXPECT_EQ(PiecesOf(opened), NumOf(box->Reward, RewardType::HeroPuzzleRandomCU));
  // Small amounts are the hard ones to split: a single piece can go to one hero only, and the
  // others must be left out, not listed with zero. The split is random, so each amount is drawn
  // ten times.
  for (int num = 1; num <= 20; ++num) {
    for (int draw = 0; draw < 10; ++draw) {
      const RewardList pieces = Pass().SpecialRewardBox(num);
      EXPECT_EQ(PiecesOf(pieces), num) << num;
      for (const RewardPtr& r : pieces) EXPECT_GT(r->Num, 0) << num;
    }
  }
}

}  // namespace
}  // namespace GameClient
