// Game progress: the fresh save object, tolerant save reading, hero unlocks, chapters, the
// day roll-over and the idle timers, with a pinned clock.
#include "tests/client/modules/GameClientFixture.h"

#include "client/core/SUtility.h"
#include "client/utility/Utility.h"
#include "engine/scene/GameObject.h"
#include "framework/util/DateTimeExt.h"

namespace GameClient {
namespace {

using Testing::EventRecorder;

// Covers the game module's progress state with a pinned clock, so time passes only where a test
// moves it. Tests that need the very first events boot through BootListening, the others through
// BootWith. Two kinds of time are separate here: Clock::Advance moves the wall clock that the day
// and idle rules read, while Seconds steps the frames that drive the utility timer. A day change
// is therefore seen only after both have moved, or after a direct call.
class GameModuleTest : public Testing::GameClientFixture {
 protected:
  // Boots while `events` listens from the first frame on, with the menu scene's utility
  // object, whose two-second timer runs the day test; then lets the first test run.
  void BootListening(EventRecorder& events, const std::string& save) {
    // The save has to be in the store before the client starts, because start-up reads it.
    if (!save.empty()) store->files["SaveData"] = save;
    Engine::GameObject::Create("Utility")->AddComponent<Utility>();
    // The client is created and started by hand, because the recorder has to be registered before
    // the first frame. A recorder attached after BootWith would miss events fired during start-up.
    Client* client = Client::Create(setup);
    client->Init([](std::exception_ptr) {});
    events.Watch(GameModule::EventOnTomorrow, "tomorrow");
    events.Watch(GameModule::EventOnMainBoardTommorrow, "mainBoard");
    events.Watch(GameModule::EventOnOutGame, "outGame");
    events.Watch(PlayerModule::EventOnRefreshDialog, "staminaDialog");
    // Start-up needs several frames to finish, and the assertion below stops the helper if it has
    // not.
    runtime.StepFrames(8, kFrame);
    ASSERT_TRUE(Client::IsInited());
    // 2.5 s makes ten frames of 0.25 s, enough to pass the two-second timer once.
    Seconds(2.5);
  }
  // Steps unscaled time in frames of 0.25 s (the utility object ticks once a second).
  void Seconds(double seconds) { runtime.StepFrames(static_cast<int>(seconds * 4), 0.25); }
  // The pinned clock as a time stamp in seconds, the unit of the saved times. As the clock stands
  // still between calls, tests can compare stamps for equality.
  static std::int64_t FixedNow() {
    return Framework::DateTimeExt::ToTimeStamp(Framework::DateTime::Now());
  }
};

TEST_F(GameModuleTest, HeadlessBootLoadsEveryTableOfTheAuthoredData) {
  BootWith();
  EXPECT_TRUE(Client::Ins()->FatalError().empty());
  EXPECT_FALSE(log.Contains("[数据]"));  // the start-up data check found nothing
  EXPECT_EQ(Game().ChapterCount(), 20);
  EXPECT_EQ(Game().HeroInfos.Count(), 10);
  EXPECT_NE(Game().GetLevelDataByID("20030"), nullptr);
  EXPECT_NE(Game().GetRewardBoxDataByType(RewardBoxType::GameWin), nullptr);
  EXPECT_EQ(Client::Ins()->Item->itemList.Count(), 5);
  EXPECT_EQ(Bag().itemList.Count(), 5);
  EXPECT_FALSE(Game().GetSkillsByPool(PoolType::Boss)->empty());
}

// Compares the written object key by key, so a renamed, added, dropped or reordered member fails
// here, as does one whose JSON kind changes.
TEST_F(GameModuleTest, FreshSaveObjectHasEveryKeyInOrderWithItsKind) {
  BootWith();
  const Framework::JObject game = SaveNow()["ModGame"].AsObject();
  const std::vector<std::pair<std::string, Framework::JType>> expected = {
      {"IsNoADS", Framework::JType::Bool},
      {"PlayedData", Framework::JType::Number},
      {"TodayTime235959", Framework::JType::Number},
      {"FirstOpenGameTime", Framework::JType::Number},
      {"IsNewPlayer", Framework::JType::Bool},
      {"IsPassTheFirstPass", Framework::JType::Bool},
      {"CompletedChapterCount", Framework::JType::Number},
      {"CurrentLevelNumberOfChallenges", Framework::JType::Number},
      {"ChapterInfo", Framework::JType::Object},
      {"HeroInfo", Framework::JType::Object},
      {"BattleHero", Framework::JType::Object},
      {"HeroLevelUpNum", Framework::JType::Number},
      {"ReserveSkillID", Framework::JType::Number},
      {"AllHeroMaxLevel", Framework::JType::Number},
      {"IsOpenMusic", Framework::JType::Bool},
      {"IsOpenSound", Framework::JType::Bool},
      {"IsLoginState", Framework::JType::Bool},
      {"FirstSetUnlockHelpBUndle2", Framework::JType::Bool},
      {"FirstSetUnlockGrowthBundle", Framework::JType::Bool},
      {"GameSpeed", Framework::JType::Number},
      {"IsExtraFinishReward", Framework::JType::Number},
      {"OutGameADSTimes", Framework::JType::Number},
      {"OUtGameResourceTimes", Framework::JType::Number},
      {"UnLockOutGame", Framework::JType::Bool},
      {"BeginTimes", Framework::JType::Number},
      {"IsAfkUnlocked", Framework::JType::Number},
      {"IsAfkShowGuideUnlock", Framework::JType::Number},
      {"IsGrowPackUnlocked", Framework::JType::Number},
      {"IsGrowPackShowGuideUnlock", Framework::JType::Number},
      {"GameDuration", Framework::JType::Number},
  };
  // Stops the test on a different count, since the loop below indexes the saved keys by the
  // expected size and would run past the end of a shorter list.
  ASSERT_EQ(game.Count(), static_cast<int>(expected.size())) << game.ToString();
  std::vector<std::string> keys = game.Keys();
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(keys[i], expected[i].first);
    EXPECT_EQ(game[expected[i].first].Type(), expected[i].second) << expected[i].first;
  }
  EXPECT_EQ(game["IsNoADS"].AsBool(), false);
  EXPECT_EQ(game["PlayedData"].AsInt(), 1);
  // The stored day stamp is the last second of the current local day, the value the day test later
  // compares with the clock.
  EXPECT_EQ(game["TodayTime235959"].AsLong(), SUtility::Stamp_Today_23_59_59());
  EXPECT_EQ(game["FirstOpenGameTime"].AsLong(), FixedNow());
  EXPECT_EQ(game["IsNewPlayer"].AsBool(), true);
  EXPECT_EQ(game["ChapterInfo"].Count(), 0);
  EXPECT_EQ(game["BattleHero"].ToString(),
            R"({"0":200001,"1":200002,"2":200003,"3":200004})");
  // Ten heroes are loaded but only the four in battle are written. The locked ones exist in memory
  // alone until something about them changes.
  EXPECT_EQ(game["HeroInfo"].AsObject().Keys(), (std::vector<std::string>{"200001", "200002", "200003", "200004"}));
  EXPECT_EQ(game["HeroInfo"]["200001"].ToString(), R"({"State":3,"Puzzle":0,"Level":1})");
  EXPECT_EQ(game["AllHeroMaxLevel"].AsInt(), 1);
  EXPECT_EQ(game["GameSpeed"].AsInt(), 1);
  EXPECT_EQ(game["IsExtraFinishReward"].AsInt(), 0);
  EXPECT_EQ(game["OutGameADSTimes"].AsInt(), 2);
  EXPECT_EQ(game["OUtGameResourceTimes"].AsInt(), 4);
  EXPECT_TRUE(game["IsOpenMusic"].AsBool());
  EXPECT_TRUE(game["IsOpenSound"].AsBool());
  // Records behind the object.
  EXPECT_EQ(Game().GetHeroInfo(200005)->State, HeroState::Lock);
  // A locked hero already has the start level of its rarity, yet AllHeroMaxLevel above is 1, so
  // these levels do not count towards it.
  EXPECT_EQ(Game().GetHeroInfo(200005)->Level(), 3);  // UnCommon start
  EXPECT_EQ(Game().GetHeroInfo(200008)->Level(), 5);  // Rare start
  EXPECT_EQ(Game().GetChapterInfo(1)->MaxRecord, 0);
}

TEST_F(GameModuleTest, UntrustedSaveValuesAreSkippedOrKeptInRange) {
  BootWith(R"({"ModGame": {
      "HeroInfo": {"200005": {"State": 7, "Puzzle": 3, "Level": 0},
                   "200006": {"State": 2, "Puzzle": -4, "Level": 99},
                   "999": {"State": 2}},
      "BattleHero": {"0": 200001, "1": 123456, "7": 200002, "2": 200003, "x": 200004},
      "unlockHero": [200006, 42],
      "ChapterInfo": {"1": {"MaxRecord": 12, "Reward1": 1, "Reward2": 2}, "99": {"MaxRecord": 3}},
      "CompletedChapterCount": 1, "GuideIDs": [1, 3]}})");
  // A state this build does not know: the hero plays locked from its row, its record kept.
  HeroInfo* boxer = Game().GetHeroInfo(200005);
  // The stored level 0 and 3 pieces are not used: the record shows the start level 3 and no
  // pieces. The next save still writes the stored values back unchanged, so loading a save with an
  // unknown state loses nothing.
  EXPECT_EQ(boxer->State, HeroState::Lock);
  EXPECT_EQ(boxer->Level(), 3);
  EXPECT_EQ(boxer->PuzzleCount(), 0);
  EXPECT_EQ(SaveNow().Get("ModGame.HeroInfo.200005").ToString(), R"({"State":7,"Puzzle":3,"Level":0})");
  HeroInfo* bomber = Game().GetHeroInfo(200006);
  // State 2 is known, so this record is used and its numbers are bounded one by one: level 99
  // becomes 15 and -4 pieces become 0.
  EXPECT_EQ(bomber->State, HeroState::CanUse);
  EXPECT_EQ(bomber->Level(), 15);
  EXPECT_EQ(bomber->PuzzleCount(), 0);
  // Slot 1 with hero 123456, slot 7 and slot x are dropped. The remaining heroes keep their slot
  // numbers, so 200003 stays at 2 and does not move up to 1.
  ASSERT_EQ(Game().BattleHeroData.size(), 2u);
  EXPECT_EQ(Game().BattleHeroData.at(0)->ID, 200001);
  EXPECT_EQ(Game().BattleHeroData.at(2)->ID, 200003);
  // Of the stored ids 200006 and 42, only the one that names a hero is kept.
  ASSERT_EQ(Game().UnlockHeroList.size(), 1u);
  EXPECT_EQ(Game().UnlockHeroList[0]->ID, 200006);
  ChapterInfo* chapter = Game().GetChapterInfo(1);
  EXPECT_EQ(chapter->MaxRecord, 12);
  EXPECT_TRUE(chapter->IsReward1Got);
  EXPECT_FALSE(chapter->IsReward2Got);  // 0/1 flags: 2 is neither, logged and read false
  EXPECT_TRUE(Game().CheckGuide(3));
  // One completed chapter opens the second.
  EXPECT_EQ(Game().CurMaxChapterID(), 2);
  // Reading pieces from the save unlocked nothing and fired nothing; pieces received now do.
  EventRecorder events;
  events.Watch(TaskEvents::EventOnGetHeroPuzzle, "pieces");
  // Going from 0 to 8 pieces at run time turns the locked hero into an unlocked one, fires the
  // event and appends the hero to the unlock list.
  boxer->SetPuzzleCount(8);
  EXPECT_EQ(boxer->State, HeroState::UnLock);
  EXPECT_EQ(events.firstArgs, (std::vector<long long>{8}));
  EXPECT_EQ(Game().UnlockHeroList.back()->ID, 200005);
}

TEST_F(GameModuleTest, ChaptersRecordsAndGoalRewards) {
  BootWith();
  GameModule& game = Game();
  EXPECT_EQ(game.CurMaxChapterID(), 1);
  // The highest open chapter is the completed count plus one, limited to the 20 chapters there
  // are: 19 gives 20, and 20 gives 20 as well.
  game.CompletedChapterCount = 19;
  EXPECT_EQ(game.CurMaxChapterID(), 20);
  game.CompletedChapterCount = 20;
  EXPECT_EQ(game.CurMaxChapterID(), 20);
  game.CurSelectChapterID = 2;  // goals 10, 20, 30
  // 7 beats the record of 0 and is accepted. The same value again is no improvement and returns
  // false.
  EXPECT_TRUE(game.UpdateChapterRecord(7));
  EXPECT_FALSE(game.UpdateChapterRecord(7));
  ChapterInfo& info = *game.GetChapterInfo(2);
  // The record of 7 is below the first goal of 10, so there is nothing to claim.
  EXPECT_FALSE(info.IsCanGetReward());
  // 30 reaches all three goals. The answer turns false again once each reward is marked as taken,
  // so it depends on the record and the flags together.
  info.MaxRecord = 30;
  EXPECT_TRUE(info.IsCanGetReward());
  info.IsReward1Got = info.IsReward2Got = info.IsReward3Got = true;
  EXPECT_FALSE(info.IsCanGetReward());
  // The count rises at certain levels only: 9 and 11 both give 5, and 12 gives 6.
  const std::vector<std::pair<int, int>> unlocked = {{1, 1}, {2, 1}, {3, 2}, {9, 5}, {11, 5},
                                                     {12, 6}, {15, 7}};
  for (const auto& [level, count] : unlocked) EXPECT_EQ(GameModule::GetUnlockSKillCount(level), count);
}

TEST_F(GameModuleTest, CompletedChaptersUnlockHeroesByGoal) {
  BootWith();
  EventRecorder events;
  // Registered after the boot, so the count below covers the unlocks of this one check.
  events.Watch(TaskEvents::EventOnUnLockHero, "unlock");
  Game().CompletedChapterCount = 3;
  // A single call handles every goal passed so far: with three chapters completed, goals 2 and 3
  // are both met and each hero fires its own event.
  Game().CheckHeroUnlock();
  std::vector<int> ids;
  for (const HeroData* row : Game().UnlockHeroList) ids.push_back(row->ID);
  EXPECT_EQ(ids, (std::vector<int>{200005, 200006}));  // goals 2 and 3
  EXPECT_EQ(events.Count("unlock"), 2);
  EXPECT_EQ(Game().GetHeroInfo(200008)->State, HeroState::Lock);  // pieces only
}

TEST_F(GameModuleTest, ThreeDayGapAnnouncesOneRollOverInOrderAndResetsDailyCounts) {
  // The stored end of day lies three days before today's end, as if the game had last run three
  // days ago.
  const std::int64_t threeDaysAgo = SUtility::Stamp_Today_23_59_59() - 3 * SUtility::ONE_DAY_SECONDS;
  EventRecorder events;
  BootListening(events, R"({"ModGame": {"TodayTime235959": )" + std::to_string(threeDaysAgo) +
                            R"(, "OutGameADSTimes": 0, "OUtGameResourceTimes": 1,
                            "FirstSetUnlockGrowthBundle": true},
                            "ModPlayer": {"BuyStaminaLeftTimes": 0, "FreeStaminaLeftTimes": 1}})");
  // Three days have passed but each event comes once. The order matters too: listeners of the
  // later events may rely on what the earlier ones have reset.
  EXPECT_EQ(events.calls,
            (std::vector<std::string>{"tomorrow", "staminaDialog", "mainBoard", "outGame"}));
  // The used-up counts return to their full daily values: 0 to 2, 1 to 4, 0 to 3 and 1 to 5.
  EXPECT_EQ(Game().OutGameADSTimes, 2);
  EXPECT_EQ(Game().OUtGameResourceTimes, 4);
  EXPECT_FALSE(Game().FirstSetUnlockGrowthBundle);
  EXPECT_EQ(Player().BuyStaminaLeftTimes, 3);
  EXPECT_EQ(Player().GetFreeStaminaLeftTimes, 5);
  // The stamp jumps straight to the end of the current day instead of moving on by one day. If it
  // moved day by day, the next checks would announce the gap again.
  EXPECT_EQ(Game().TodayTime235959, SUtility::Stamp_Today_23_59_59());
  // Later checks of the same day announce nothing more.
  Engine::Clock::Advance(10'000);
  // Long enough for the two-second timer to run again with the clock still on the same day.
  Seconds(5);
  EXPECT_EQ(events.Count("tomorrow"), 1);
}

TEST_F(GameModuleTest, MidnightPassedWhilePausedIsAnnouncedOnceAndClockBackNever) {
  EventRecorder events;
  BootListening(events, "");
  EXPECT_EQ(events.calls.size(), 0u);  // a first start announces no new day
  // In seconds, while Clock::Advance takes milliseconds, hence the factor 1000 below.
  const std::int64_t toMidnight = SUtility::GetRemainTimeToTomorrow();
  Engine::Clock::Advance((toMidnight - 2) * 1000);  // 23:59:58
  Client::Ins()->OnApplicationPause(true);
  Engine::Clock::Advance(5000);  // 00:00:03
  Client::Ins()->OnApplicationPause(false);
  // Resuming and the next timer run both get a chance to notice the new day, but together they may
  // announce it only once.
  Seconds(2.5);
  EXPECT_EQ(events.Count("tomorrow"), 1);
  // The stored end of day is now days ahead of the clock. Neither the timer nor the direct call
  // below may take that difference for a new day.
  Engine::Clock::Advance(-3 * SUtility::ONE_DAY_SECONDS * 1000);  // the device clock goes back
  Seconds(2.5);
  Game().CheckTomorrow();
  EXPECT_EQ(events.Count("tomorrow"), 1);
}

TEST_F(GameModuleTest, DayTestRunsOnTheUtilityTwoSecondTimerAndLeavesWithTheModule) {
  EventRecorder events;
  BootListening(events, "");
  // The day test is the one timer registered on the utility object, so a count of 1 proves the
  // module has added it.
  ASSERT_EQ(Utility::Ins()->UpdateTimerCount(), 1u);
  Engine::Clock::Advance((SUtility::GetRemainTimeToTomorrow() + 1) * 1000);  // 00:00:01
  runtime.StepFrames(6, kFrame);  // frames alone never run the test
  EXPECT_EQ(events.Count("tomorrow"), 0);
  Seconds(2.5);  // the next two-second run
  EXPECT_EQ(events.Count("tomorrow"), 1);

  // The utility object belongs to the scene and outlives the client. The module has to take its
  // timer away, or the timer would go on calling into a module that is gone.
  Client::Ins()->Destroy();
  runtime.Step(kFrame);
  EXPECT_EQ(Utility::Ins()->UpdateTimerCount(), 0u);
}

TEST_F(GameModuleTest, IdleTimersCountUnitsUpToTheCapAndNeverGoNegative) {
  BootWith();
  GameModule& game = Game();
  EXPECT_EQ(game.GetMinTimes(), 0);  // the idle timer has not started
  game.UnLockOutGame = true;
  // An idle start twenty hours ago with one hour of play lies past the cap, so both counts stop at
  // their limits of 96 and 16.
  game.BeginTimes = FixedNow() - 20 * 3600;
  game.GameDuration = 3600;
  EXPECT_EQ(game.GetMinTimes(), 96);
  EXPECT_EQ(game.GetHourTimes(), 16);
  // Restarts the idle time at the current clock, so the step back below puts the clock two hours
  // before the start.
  game.SetBeginTime();
  game.GameDuration = 0;
  Engine::Clock::Advance(-2 * 3600 * 1000);  // clock set back before the idle start
  // The plain difference would be -7200 seconds. It is read as 0, and so are both unit counts
  // derived from it.
  EXPECT_EQ(game.GetOutGameTime(), 0);
  EXPECT_EQ(game.GetMinTimes(), 0);
  EXPECT_EQ(game.GetHourTimes(), 0);
  // With a play start of 0, closing the play time must add nothing. Taking the difference to the
  // clock would add the whole time stamp.
  game.StartPlayGameTime = 0;
  game.SetGameDuration();
  EXPECT_EQ(game.GameDuration, 0);
  // Finishing the same guide twice stores its id once.
  game.FinishGuide(4);
  game.FinishGuide(4);
  EXPECT_EQ(game.guideIDs, (std::vector<int>{4}));
}

}  // namespace
}  // namespace GameClient

namespace GameClient {
namespace {

class NewPlayerTest : public Testing::GameClientFixture {};

TEST_F(NewPlayerTest, APlayerStaysNewForTheSafeTimeThenNeverAgain) {
  BootWith();
  EXPECT_TRUE(Game().IsNewPlayer());
  // 239 seconds after the start the player still counts as new. Two more make 241, which is past
  // the limit.
  Engine::Clock::Advance(239'000);
  EXPECT_TRUE(Game().IsNewPlayer());
  Engine::Clock::Advance(2'000);
  EXPECT_FALSE(Game().IsNewPlayer());
  // The default passed here is true, so a false answer can only come from a stored value.
  EXPECT_FALSE(prefs->GetBool("IsNewPlayer", true));
  // Sets the time since the app start back to zero. By time alone the player would be new again,
  // but the stored answer takes precedence.
  Game().RunAppTime = SUtility::Stamp_NowDateTime();  // a new run of the app
  EXPECT_FALSE(Game().IsNewPlayer());
}

}  // namespace
}  // namespace GameClient

namespace GameClient {
namespace {

class HeroRecordTest : public Testing::GameClientFixture {};

TEST_F(HeroRecordTest, SummonAndLevelUpNeedPiecesAndGold) {
  // State 1 is unlocked but not summoned. The hero has 4 pieces, one short, and the player has 90
  // gold, ten short of the first level-up.
  BootWith(R"({"ModBag": {"1": {"Amount": 90}},
               "ModGame": {"HeroInfo": {"200005": {"State": 1, "Puzzle": 4, "Level": 3}}}})");
  HeroInfo& boxer = *Game().GetHeroInfo(200005);
  EXPECT_FALSE(boxer.IsCanSummon());  // UnCommon costs 5 pieces
  boxer.SetPuzzleCount(5);
  ASSERT_TRUE(boxer.IsCanSummon());
  // Summoning spends the pieces: 5 - 5 = 0.
  boxer.Summon();
  EXPECT_EQ(boxer.State, HeroState::CanUse);
  EXPECT_EQ(boxer.PuzzleCount(), 0);
  HeroInfo& archer = *Game().GetHeroInfo(200001);  // level 1, Battle
  archer.SetPuzzleCount(5);
  // The 5 pieces suffice, so gold alone holds the level-up back. The 10 gold added next bring it
  // to exactly 100, which is enough.
  EXPECT_FALSE(archer.IsCanLevelUp());  // level 2 costs 100 gold, 90 owned
  Bag().AcquireItemInfo(ItemType::Gold)->ChangeAmount(10);
  EXPECT_TRUE(archer.IsCanLevelUp());
  EXPECT_TRUE(Game().IsAnyHeroStateChange());
  // Level 15 is the top: no further level-up is offered, and AllHeroMaxLevel reads 15 where a
  // fresh save has 1.
  archer.SetLevel(15);
  EXPECT_FALSE(archer.IsCanLevelUp());
  EXPECT_TRUE(archer.IsMaxLevel());
  EXPECT_TRUE(Game().isMaxLevelUp());
  EXPECT_EQ(Game().AllHeroMaxLevel, 15);
  // The table is chosen by the rarity passed in, not by the hero it is called on. Its rows are
  // keyed by the level reached, so row 15 is the price of going from 14 to 15.
  EXPECT_EQ(boxer.GetHeroLevelUpRes(HeroRarity::Rare).at(15).Gold, 150000);
}

TEST_F(HeroRecordTest, BattleAnalyticsNameTheFirstSixHeroes) {
  BootWith(R"({"ModGame": {"BattleHero": {"0": 200005, "1": 200008, "2": 200001},
                           "HeroInfo": {"200005": {"State": 3, "Level": 4}}}})");
  // Drops what start-up has recorded, so the comparison below sees these two calls alone.
  analytics->events.clear();
  // The first argument selects the kind of entry: 1 reports rank and grade, where grade is the
  // hero's level, and 3 reports a failure with the given id. Hero 200008 stands in slot 1 but
  // produces no entry in either call.
  Game().OnHitHeroBattle(1, "");
  Game().OnHitHeroBattle(3, "2-7");
  EXPECT_EQ(analytics->events, (std::vector<std::string>{
                      R"(Hero_5{"rank":"A","grade":4})", R"(Hero_1{"rank":"B","grade":1})",
                      R"(Hero_5_Failed{"hero_failed_id":"2-7"})",
                      R"(Hero_1_Failed{"hero_failed_id":"2-7"})"}));
}

TEST_F(HeroRecordTest, PictureRankFollowsLevelAndRarity) {
  BootWith();
  struct Case {
    int hero;
    int level;
    int rank;
  };
  // Archer Common, Boxer UnCommon, Bat Lord Rare.
  const std::vector<Case> cases = {{200001, 2, 2},  {200001, 3, 3},  {200001, 9, 5},
                                   {200001, 15, 5}, {200005, 9, 6},  {200005, 15, 6},
                                   {200008, 8, 5},  {200008, 11, 6}, {200008, 12, 7}};
  for (const Case& c : cases) {
    HeroInfo& info = *Game().GetHeroInfo(c.hero);
    // The level counts only for a hero that is not locked, so the state is set before the rank is
    // read.
    info.State = HeroState::CanUse;
    info.SetLevel(c.level);
    // Equal levels rank differently by rarity: at level 9 the Common hero has 5 and the UnCommon
    // one 6. A Rare hero goes from 6 at level 11 to 7 at level 12.
    EXPECT_EQ(Game().GetHeroEvolutionRank(*info.Data), c.rank) << c.hero << " at " << c.level;
  }
  // A locked hero has a picture rank too.
  Game().GetHeroInfo(200009)->State = HeroState::Lock;
  EXPECT_EQ(Game().GetHeroEvolutionRank(*Game().GetHeroData(200009)), 2);
}

TEST_F(GameModuleTest, StoredNumbersAreCheckedMemberByMember) {
  BootWith(R"({"ModGame": {
      "HeroInfo": {"200001": {"State": 3, "Puzzle": -5, "Level": 99},
                   "200002": {"State": 1, "Puzzle": "12", "Level": [2]}},
      "CompletedChapterCount": 1e300, "GameDuration": -7, "GameSpeed": 2}})");
  // Out-of-range numbers move to the nearest bound: -5 pieces become 0 and level 99 becomes the
  // maximum.
  EXPECT_EQ(Game().GetHeroInfo(200001)->PuzzleCount(), 0);
  EXPECT_EQ(Game().GetHeroInfo(200001)->Level(), HeroInfo::MAX_LEVEL);
  // A number stored as a string is still read, so "12" gives 12 pieces.
  EXPECT_EQ(Game().GetHeroInfo(200002)->PuzzleCount(), 12);
  // An array has no nearest number, so the level falls back to the start level of a Common hero.
  EXPECT_EQ(Game().GetHeroInfo(200002)->Level(), 1);
  // The upper bound is the number of chapters in the data, so 1e300 ends there and cannot overflow
  // the integer.
  EXPECT_EQ(Game().CompletedChapterCount, Game().ChapterCount());
  EXPECT_EQ(Game().GameDuration, 0);
  EXPECT_EQ(Game().GameSpeed, 2);  // the neighbours of damaged members are read as stored
  for (const char* line : {"ModGame.HeroInfo.200001.Puzzle is -5, outside",
                           "ModGame.HeroInfo.200001.Level is 99, outside 1..15; 15 is used",
                           "ModGame.HeroInfo.200002.Level is an array, not a number; 1 is used",
                           "ModGame.CompletedChapterCount is 1E+300, outside",
                           "ModGame.GameDuration is -7, outside"}) {
    // Each damaged member is reported once, with its full path, so a log line leads straight to
    // the stored value.
    EXPECT_EQ(log.Count(line), 1) << line << "\n" << log.Text();
  }
}

}  // namespace
}  // namespace GameClient
