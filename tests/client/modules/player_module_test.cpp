// Player level and stamina with a pinned clock.
#include "tests/client/modules/GameClientFixture.h"

#include "framework/util/DateTimeExt.h"

namespace GameClient {
namespace {

using Testing::EventRecorder;

// Checks level-ups, stamina spending and restoring, and the reading of saved player numbers by
// booting a client from a small save and moving a pinned clock. Tests boot first, because Player()
// and Bag() belong to the running client. Time-based tests then place the clock at a stamp, spend
// stamina to start a restore period, and move the clock again before reading. Stamina is worked
// out from elapsed time, so a getter called after a clock move can return a new value without a
// frame being stepped. The numbers assume a maximum of 30 and 1200 s per point unless a test
// configures another maximum.
class PlayerModuleTest : public Testing::GameClientFixture {
 protected:
  int Diamonds() { return Bag().AcquireItemInfo(ItemType::Diamond)->Amount; }
  // Moves the pinned clock to a fixed stamp (whole seconds of the local clock since
  // 1970-01-01 08:00).
  void AtFixedStamp(std::int64_t stamp) {
    // Advance takes a relative step in milliseconds, so the distance from the present stamp is
    // computed first. A target earlier than now gives a negative step, which is how the clock is
    // set back.
    const std::int64_t now = Framework::DateTimeExt::ToTimeStamp(Framework::DateTime::Now());
    Engine::Clock::Advance((stamp - now) * 1000);
  }
};

TEST_F(PlayerModuleTest, FreshSaveStartsAtLevelOneWithFullStamina) {
  BootWith();
  EXPECT_EQ(Player().PlayerLevel, 1);
  EXPECT_EQ(Player().PlayerExp(), 0);
  EXPECT_EQ(Player().GetStamina(), 30);
  EXPECT_EQ(Player().BuyStaminaLeftTimes, 3);
  EXPECT_EQ(Player().GetFreeStaminaLeftTimes, 5);
  // Level 1 needs 271 points and, as the clamp test's limit of 303 implies, level 2 needs 304.
  // Other tests build on these two costs.
  EXPECT_EQ(Player().ExpToLevelUp(), 271);
  EXPECT_EQ(PlayerModule::ExpToLevelUp(10), 640);
}

// One call runs the level-up loop until the rest no longer pays for a level: 600 - 271 = 329, then
// 329 - 304 = 25 left at level 3. Two levels bring 2 * 20 diamonds and 2 * 10 stamina.
TEST_F(PlayerModuleTest, SixHundredExperienceGivesTwoLevelsAndTheirRewards) {
  BootWith();
  EventRecorder events;
  events.Watch(TaskEvents::EventOnPlayerLevelUp, "levelUp");
  events.Watch(TaskEvents::EventOnGetDiamond, "diamond");
  const int diamonds = Diamonds();
  const int stamina = Player().GetStamina();

  Player().SetPlayerExp(600);

  EXPECT_EQ(Player().PlayerLevel, 3);
  EXPECT_EQ(Player().PlayerExp(), 25);
  EXPECT_EQ(events.Count("levelUp"), 2);
  // The order matters as well as the counts: a level's diamonds are granted before the next
  // level-up is announced, so listeners see the pairs interleaved.
  EXPECT_EQ(events.calls, (std::vector<std::string>{"levelUp", "diamond", "levelUp", "diamond"}));
  EXPECT_EQ(Diamonds(), diamonds + 40);
  EXPECT_EQ(Player().GetStamina(), stamina + 20);
  EXPECT_EQ(Player().LevelUpNum, 2);
  EXPECT_TRUE(Player().IsLevelUp);
}

// The spend at 10000 takes stamina below the maximum and starts the period. 500 s later 700 s
// remain; at 11199 the point is still one second away, and at 11200 it arrives. By 16000 five
// periods have passed (6000 / 1200), which restores the five points spent.
TEST_F(PlayerModuleTest, StaminaRestoresOnePointPerRestoreTime) {
  BootWith();
  AtFixedStamp(10000);
  ASSERT_TRUE(Player().ChangeStamina(-5));
  EXPECT_EQ(Player().GetStamina(), 25);
  AtFixedStamp(10500);
  EXPECT_EQ(Player().GetStaminaRestoreNextTime(), 700);
  AtFixedStamp(11199);
  EXPECT_EQ(Player().GetStamina(), 25);
  AtFixedStamp(11200);
  EXPECT_EQ(Player().GetStamina(), 26);
  AtFixedStamp(16000);
  EXPECT_EQ(Player().GetStamina(), 30);
  // At the maximum no period runs, so the wait reads 0 rather than a fresh 1200.
  EXPECT_EQ(Player().GetStaminaRestoreNextTime(), 0);
}

// Only a spend from full stamina starts a period. Restarting it on the second spend would make the
// wait 1200 instead of 700 and delay the next point to 11700.
TEST_F(PlayerModuleTest, ASpendWhileRestoringKeepsThePartOfThePeriod) {
  BootWith();
  AtFixedStamp(10000);
  Player().ChangeStamina(-5);  // 25, period from 10000
  AtFixedStamp(10000 + 1200 * 0 + 500);
  Player().ChangeStamina(-3);  // 22; 500 s of the period already count
  EXPECT_EQ(Player().GetStaminaRestoreNextTime(), 700);
  AtFixedStamp(11200);
  EXPECT_EQ(Player().GetStamina(), 23);
}

// The maximum limits restoring, not gains: 30 - 2 + 10 = 38. An hour would be worth three points,
// yet the value neither grows nor is cut back to 30.
TEST_F(PlayerModuleTest, GainsGoAboveTheMaximumAndStopRestoring) {
  BootWith();
  Player().ChangeStamina(-2);
  Player().ChangeStamina(10);
  EXPECT_EQ(Player().GetStamina(), 38);
  Engine::Clock::Advance(3600 * 1000);
  EXPECT_EQ(Player().GetStamina(), 38);
}

TEST_F(PlayerModuleTest, RefusedSpendChangesNothingAndCountsNothing) {
  BootWith();
  EventRecorder events;
  events.Watch(TaskEvents::EventOnConsumeStamina, "consume");
  Player().ChangeStamina(-26);  // 4 left
  // The first spend was recorded too. Without clearing both lists, the count of 0 and the single
  // argument below would include it.
  events.calls.clear();
  events.firstArgs.clear();
  EXPECT_FALSE(Player().ChangeStamina(-10));
  EXPECT_EQ(Player().GetStamina(), 4);
  EXPECT_EQ(events.Count("consume"), 0);
  EXPECT_TRUE(Player().ChangeStamina(-4));
  // Listeners get the spent amount as a positive number, 4 for a change of -4, and the refused
  // spend of 10 leaves no entry.
  EXPECT_EQ(events.firstArgs, (std::vector<long long>{4}));
}

// Points already restored survive a step back, and the period begins again at the earlier time.
// Were the old start kept, the elapsed time would be negative and the next point would wait until
// the clock caught up.
TEST_F(PlayerModuleTest, ClockSetBackNeverLowersStamina) {
  BootWith();
  AtFixedStamp(20000);
  Player().ChangeStamina(-10);  // 20, restoring from 20000
  AtFixedStamp(22400);          // two points back
  EXPECT_EQ(Player().GetStamina(), 22);
  AtFixedStamp(15000);  // the device clock goes back
  EXPECT_EQ(Player().GetStamina(), 22);
  EXPECT_GE(Player().GetStaminaRestoreNextTime(), 0);
  // The new start is 15000, where stamina was read after the step back, so 15000 + 1200 = 16200
  // brings point 23.
  AtFixedStamp(16200);  // a full period after the new start
  EXPECT_EQ(Player().GetStamina(), 23);
}

TEST_F(PlayerModuleTest, ConfiguredMaximumAppliesAtStartAndOnChange) {
  // The host's configuration has to be set before BootWith, since the starting stamina is taken
  // from it.
  hostInit = R"({"Config":{"Life_max":40,"get_diamonds_count":600},"LoginData":{"uid":"7"}})";
  BootWith();
  EXPECT_EQ(Player().StrengthMax, 40);
  EXPECT_EQ(Player().GetStamina(), 40);
  Player().ChangeStamina(-1);
  // With a maximum of 40 a point takes 600 s, against 1200 s at the default 30, so the period
  // depends on the configured maximum.
  EXPECT_EQ(Player().Stamina().RestoreTime(), 600);
  // The live update reaches both StrengthMax and the stamina object's own maximum; the two must
  // stay equal.
  Client::Ins()->Config.UpdateThirdConfig(Framework::JObject{{"Life_max", 50}});
  EXPECT_EQ(Player().StrengthMax, 50);
  EXPECT_EQ(Player().Stamina().MaxValue(), 50);
}

// Raising the maximum in mid-period must neither grant points nor discard waiting time. Of the
// 1200 s, 1000 are gone, so 200 remain before and after the change, and point 21 comes at 21200.
TEST_F(PlayerModuleTest, AConfigurationChangeKeepsThePartOfAPeriodAlreadyRestored) {
  BootWith();
  AtFixedStamp(20000);
  Player().ChangeStamina(-10);  // 20, one point per 1200 s
  AtFixedStamp(21000);          // 1000 s of the first period gone
  EXPECT_EQ(Player().GetStaminaRestoreNextTime(), 200);
  Client::Ins()->Config.UpdateThirdConfig(Framework::JObject{{"Life_max", 50}});
  ASSERT_EQ(Player().Stamina().MaxValue(), 50);
  EXPECT_EQ(Player().GetStamina(), 20);
  EXPECT_EQ(Player().GetStaminaRestoreNextTime(), 200) << "the elapsed part still counts";
  AtFixedStamp(21200);
  EXPECT_EQ(Player().GetStamina(), 21);
}

// A Strength object without RestoreStart is not used in part: its Value of 3 is dropped for full
// stamina and the gap is logged. The level and experience beside it are still read.
TEST_F(PlayerModuleTest, StrengthWithoutItsMembersReadsAsFullStamina) {
  BootWith(R"({"ModPlayer": {"PlayerLevel": 4, "PlayerExp": 12, "Strength": {"Value": 3}}})");
  EXPECT_EQ(Player().PlayerLevel, 4);
  EXPECT_EQ(Player().PlayerExp(), 12);
  EXPECT_EQ(Player().GetStamina(), 30);
  EXPECT_TRUE(log.Contains("Strength lacks"));
}

TEST_F(PlayerModuleTest, SavedStaminaKeepsRestoringWhileTheGameWasClosed) {
  // The two eight-hour terms cancel out, leaving the first number as the stamp.
  const std::int64_t now = 1773115200 + 8 * 3600 - 8 * 3600;  // fixed stamp of the pinned noon
  BootWith(R"({"ModPlayer": {"Strength": {"Value": 20, "RestoreStart": )" +
           std::to_string(now - 2400) + "}}}");
  // 2400 s at 1200 s per point add two points to the stored 20.
  EXPECT_EQ(Player().GetStamina(), 22);
  const Framework::JObject saved = SaveNow()["ModPlayer"].AsObject();
  // Pins the names and order of the saved members. The free count is stored as
  // FreeStaminaLeftTimes, although the field is called GetFreeStaminaLeftTimes.
  EXPECT_EQ(saved.Keys(), (std::vector<std::string>{"PlayerLevel", "PlayerExp", "Strength",
                                                      "BuyStaminaLeftTimes", "FreeStaminaLeftTimes"}));
}

// Loading clamps a number without running the level-up loop. Experience is held one below the
// level's cost, 304 - 1 = 303 at level 2, so a loaded save can never be due a level-up.
TEST_F(PlayerModuleTest, StoredNumbersAreClampedOnTheWayInAndGrantNothing) {
  struct Case {
    const char* save;
    int level;
    int exp;
    int stamina;
    const char* logLine;
  };
  const Case cases[] = {
      // Once eight extra level-ups and their diamonds: now no level-up at all.
      {R"({"PlayerLevel": 1000000, "PlayerExp": -1e9})", PlayerModule::kMaxLevel, 0, 30,
       "ModPlayer.PlayerLevel is 1000000, outside 1..9999; 9999 is used"},
      {R"({"PlayerLevel": -3, "PlayerExp": 5})", 1, 5, 30,
       "ModPlayer.PlayerLevel is -3, outside 1..9999; 1 is used"},
      {R"({"PlayerLevel": 2, "PlayerExp": 1e9})", 2, 303, 30,
       "ModPlayer.PlayerExp is 1E+09, outside 0..303; 303 is used"},
      {R"({"PlayerLevel": "4", "Strength": {"Value": -100, "RestoreStart": 0}})", 4, 0, 0,
       "ModPlayer.Strength.Value is -100, outside 0..99999; 0 is used"},
      {R"({"PlayerLevel": {"x": 1}})", 1, 0, 30,
       "ModPlayer.PlayerLevel is an object, not a number; 1 is used"},
      {R"({"BuyStaminaLeftTimes": -2, "FreeStaminaLeftTimes": 2e40})", 1, 0, 30,
       "ModPlayer.FreeStaminaLeftTimes is 2E+40, outside 0..5; 5 is used"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.save);
    log.Clear();
    // The bag starts with 60 diamonds, so a reward wrongly granted while loading would show as a
    // larger amount.
    BootWith(std::string(R"({"ModBag": {"2": {"Amount": 60}}, "ModPlayer": )") + c.save + "}");
    EXPECT_EQ(Player().PlayerLevel, c.level);
    EXPECT_EQ(Player().PlayerExp(), c.exp);
    EXPECT_EQ(Player().GetStamina(), c.stamina);
    EXPECT_EQ(Player().LevelUpNum, 0);
    EXPECT_EQ(Diamonds(), 60);
    EXPECT_GE(Player().BuyStaminaLeftTimes, 0);
    // Some saves break two limits and log more than this line; the count covers only the line
    // named in the case.
    EXPECT_EQ(log.Count(c.logLine), 1) << log.Text();
    // The client is torn down and a frame stepped before the next boot, so that no case inherits
    // the previous player.
    Client::Ins()->Destroy();
    runtime.StepFrames(1, kFrame);
  }
}

// From 9990 nine level-ups reach 9999, where the loop must stop however much is left. The rest is
// cut to one below the top level's cost.
TEST_F(PlayerModuleTest, HugeExperienceLevelsUpWithoutOverflowAndStopsAtTheTopLevel) {
  BootWith(R"({"ModPlayer": {"PlayerLevel": 9990}})");
  Player().SetPlayerExp(INT32_MAX);
  EXPECT_EQ(Player().PlayerLevel, PlayerModule::kMaxLevel);
  EXPECT_EQ(Player().PlayerExp(), PlayerModule::ExpToLevelUp(PlayerModule::kMaxLevel) - 1);
  EXPECT_EQ(Player().LevelUpNum, 9);
  // Negative experience becomes 0 and takes no level away.
  Player().SetPlayerExp(-50);
  EXPECT_EQ(Player().PlayerExp(), 0);
  EXPECT_EQ(Player().PlayerLevel, PlayerModule::kMaxLevel);
}

}  // namespace
}  // namespace GameClient
