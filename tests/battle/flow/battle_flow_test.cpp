// The day cycle: a new battle, castle hits and the one revive offer, experience and offers,
// boss days and the boss column, the carry-over, victory, the fight that starts only once,
// and the battle clock's time scale.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "tests/battle/flow/FlowTestSupport.h"

namespace Game {
namespace {

using Testing::FlowRig;

TEST(BattleFlow, ANewBattleStartsOnDayOneWithTenStepsAndAFullCastle) {
  FlowRig rig;
  rig.Start();
  EXPECT_EQ(rig.flow.CurDay(), 1);
  EXPECT_EQ(rig.flow.CurStep(), 10);
  EXPECT_EQ(rig.flow.Hp(), 1000);
  EXPECT_EQ(rig.flow.MaxHp(), 1000);
  EXPECT_EQ(rig.flow.Phase(), BattlePhase::Starting);
  rig.flow.Begin();
  for (int i = 0; i < 20; ++i) {  // the board rises and resolves (boxes it makes are opened)
    rig.Run(0.5f);
    while (rig.flow.CurrentOffer()) rig.flow.ChooseOffer(0);
  }
  EXPECT_EQ(rig.flow.Phase(), BattlePhase::Step);
  EXPECT_TRUE(rig.monsters.attacks.empty()) << "steps remain: no fight";
}

TEST(BattleFlow, TheCastleFallsOnceAndOffersOneRevive) {
  struct Case {
    int hp, hit;
  };
  for (Case c : {Case{10, 25}, Case{25, 25}}) {
    FlowRig rig;
    rig.Start();
    rig.EnterFight();
    rig.flow.SubHp(1000 - c.hp);
    rig.flow.SubHp(c.hit);
    EXPECT_EQ(rig.flow.Hp(), 0);
    EXPECT_EQ(rig.flow.Outcome(), BattleOutcome::ReviveOffered);
    rig.flow.SubHp(40);  // a second monster in the same frame
    EXPECT_EQ(rig.view.revives, 1) << "hp " << c.hp << " hit " << c.hit;
    EXPECT_EQ(rig.view.fails, 0);
    EXPECT_TRUE(rig.flow.IsOver());
    EXPECT_FALSE(rig.flow.ToSaveObject().has_value()) << "no battle save while the revive is offered";
  }
}

TEST(BattleFlow, AReviveRestoresTheSameDayAndASecondFallLoses) {
  FlowRig rig;
  rig.Start();
  rig.EnterFight();
  rig.flow.AddMaxHp(200);  // 1200 of 1200
  rig.flow.SubHp(1200);
  rig.flow.Revive(false);
  EXPECT_EQ(rig.flow.Hp(), 600);
  EXPECT_EQ(rig.flow.CurStep(), 6);
  EXPECT_EQ(rig.flow.CurDay(), 1);
  EXPECT_EQ(rig.monsters.clears, 1);
  EXPECT_EQ(rig.flow.Phase(), BattlePhase::Step);
  EXPECT_FALSE(rig.flow.IsOver());
  rig.EnterFight();
  EXPECT_EQ(rig.monsters.attacks, (std::vector<int>{1, 1})) << "the day's waves start again";
  rig.flow.SubHp(2000);
  EXPECT_EQ(rig.flow.Outcome(), BattleOutcome::Lost);
  EXPECT_EQ(rig.view.revives, 1);
  EXPECT_EQ(rig.view.fails, 1);
}

TEST(BattleFlow, ADeclinedReviveLosesOnce) {
  FlowRig rig;
  rig.Start();
  rig.EnterFight();
  rig.flow.SubHp(5000);
  rig.flow.DeclineRevive();
  rig.flow.DeclineRevive();
  rig.flow.SubHp(10);
  EXPECT_EQ(rig.flow.Outcome(), BattleOutcome::Lost);
  EXPECT_EQ(rig.view.fails, 1);
}

TEST(BattleFlow, HealingAndTheMaximumStayInRange) {
  FlowRig rig;
  rig.Start();
  rig.flow.SubHp(200);
  rig.flow.AddMaxHp(200);
  EXPECT_EQ(rig.flow.Hp(), 1000);
  EXPECT_EQ(rig.flow.MaxHp(), 1200);
  rig.flow.AddHp(5000);
  EXPECT_EQ(rig.flow.Hp(), 1200);
  EXPECT_TRUE(rig.flow.IsFullHp());
}

TEST(BattleFlow, ExperienceOpensOneOfferPerGainAndKeepsTheRemainder) {
  FlowRig rig(20, 100);
  rig.Start();
  rig.flow.AddExp(90);
  EXPECT_EQ(rig.flow.PendingOffers(), 0u);
  rig.flow.AddExp(250);
  EXPECT_EQ(rig.flow.CurExp(), 240);
  EXPECT_EQ(rig.flow.PendingOffers(), 1u);
  EXPECT_EQ(rig.scale.scale, 0.0f) << "an open offer pauses the battle";
  rig.flow.AddExp(1);
  EXPECT_EQ(rig.flow.CurExp(), 141);
  EXPECT_EQ(rig.flow.PendingOffers(), 2u) << "two offers queue instead of overwriting each other";
  EXPECT_TRUE(rig.flow.ChooseOffer(2));
  EXPECT_EQ(rig.scale.scale, 0.0f) << "still paused for the second offer";
  EXPECT_TRUE(rig.flow.ChooseOffer(7));  // out of range: the recommended card
  EXPECT_EQ(rig.scale.scale, 1.0f);
  EXPECT_EQ(rig.records.applied, (std::vector<int>{100102, 100100}));
  EXPECT_EQ(rig.flow.SaveSkillID(), (std::vector<int>{100102, 100100}));
}

TEST(BattleFlow, NoHeroOfferWithoutABarNorOnABossDay) {
  FlowRig noBar(20, 0);
  noBar.Start();
  noBar.flow.AddExp(50);
  EXPECT_EQ(noBar.flow.PendingOffers(), 0u) << "a chapter with MaxExp 0 would offer on every kill";

  FlowRig boss(20, 100);
  boss.Start();
  boss.flow.SetCurDay(10);
  boss.flow.AddExp(500);
  EXPECT_EQ(boss.flow.CurExp(), 0) << "boss-day experience is lost";
  EXPECT_EQ(boss.flow.PendingOffers(), 0u);
}

// The monster step of the tutorial waits for the first wave: half a second of battle time after
// it is sent, never from the fight's start alone, and once.
TEST(BattleFlow, TheMonsterStepComesHalfASecondAfterTheFirstWaveIsSent) {
  FlowRig rig;
  rig.view.guidesDone = false;
  rig.Start();
  rig.EnterFight();
  ASSERT_EQ(rig.flow.Phase(), BattlePhase::Fighting);
  auto shownFive = [&] { return std::count(rig.view.guides.begin(), rig.view.guides.end(), 5); };
  rig.Run(2);
  EXPECT_EQ(shownFive(), 0) << "no wave yet";
  rig.flow.OnFirstWaveSent();
  rig.Run(0.3f);  // frames at the fight's time scale (1.3): 0.39 s of battle time
  EXPECT_EQ(shownFive(), 0);
  rig.Run(0.1f);
  EXPECT_EQ(shownFive(), 1);
  rig.flow.OnAttackFinish();
  rig.flow.OnFirstWaveSent();  // outside a fight: nothing
  rig.Run(1);
  EXPECT_EQ(shownFive(), 1);
}

TEST(BattleFlow, TheFightStartsOnlyFromTheStepPhaseAndOnlyOnce) {
  FlowRig rig;
  int64_t now = 1'700'000'000;
  rig.flow.wallClock = [&] { return now; };
  rig.Start();
  rig.EnterFight();
  now += 75;
  EXPECT_EQ(rig.flow.Phase(), BattlePhase::Fighting);
  EXPECT_FALSE(rig.flow.CanRunPass()) << "a due pass waits for the end of the fight";
  // A settle during the fight (a row added, two passes ending together) starts nothing.
  rig.flow.OnCompleteFinish();
  rig.flow.OnCompleteFinish();
  EXPECT_EQ(rig.monsters.attacks, (std::vector<int>{1}));
  Engine::Log::Capture log;
  rig.flow.OnAttackFinish();
  rig.flow.OnAttackFinish();  // reported twice: one day end
  EXPECT_EQ(rig.flow.CurDay(), 2);
  EXPECT_EQ(rig.flow.CurStep(), 6);
  EXPECT_EQ(rig.flow.Phase(), BattlePhase::Step);
  EXPECT_TRUE(log.Contains("怪物进攻正常完成"));
  // The developer statistics: the day's fight began and ended on the device clock, once.
  EXPECT_EQ(rig.flow.startTime, (std::map<int, int64_t>{{1, 1'700'000'000}}));
  EXPECT_EQ(rig.flow.endTime, (std::map<int, int64_t>{{1, 1'700'000'075}}));
}

TEST(BattleFlow, DayEndGrantsStepsAndHealsOnlyAfterADayWithoutDamage) {
  FlowRig rig;
  rig.Start();
  rig.flow.recoverHpNoHarm = 50;
  rig.flow.dailyStepUp = 2;
  rig.flow.SubHp(100);  // before the fight: the flag is cleared when it starts
  rig.EnterFight();
  rig.flow.OnAttackFinish();
  EXPECT_EQ(rig.flow.Hp(), 950);
  EXPECT_EQ(rig.flow.CurStep(), 8);
  rig.EnterFight();
  rig.flow.SubHp(10);
  rig.flow.OnAttackFinish();
  EXPECT_EQ(rig.flow.Hp(), 940);
  EXPECT_EQ(rig.flow.CurStep(), 8);
}

TEST(BattleFlow, BossDaysComeEveryTenthDayWithTheirColumn) {
  FlowRig rig(30);
  rig.Start();
  for (int day = 1; day < 9; ++day) rig.PlayDay();
  EXPECT_EQ(rig.monsters.bossX, 1);
  rig.PlayDay();  // day 9 ends: day 10 is a boss day
  EXPECT_TRUE(rig.flow.IsBossLevel());
  EXPECT_GE(rig.monsters.bossX, 4);
  EXPECT_LE(rig.monsters.bossX, 7);
  EXPECT_EQ(rig.view.warnings.back(), rig.monsters.bossX - 3);
  const int column = rig.monsters.bossX;
  rig.PlayDay();  // the boss day ends without a boss leaving: no offer, a carry-over
  EXPECT_EQ(rig.flow.CurDay(), 11);
  EXPECT_EQ(rig.monsters.bossX, column) << "no column drawn after a boss day";
  EXPECT_EQ(rig.view.warnings.back(), -1);
  EXPECT_EQ(rig.flow.Phase(), BattlePhase::Step);
  for (int day = 11; day < 20; ++day) rig.PlayDay();
  EXPECT_TRUE(rig.flow.IsBossLevel());
  EXPECT_EQ(rig.flow.CurDay(), 20);
}

TEST(BattleFlow, AKilledBossOpensTheBossOfferBeforeTheCarryOver) {
  FlowRig rig(30);
  rig.Start();
  rig.flow.SetCurDay(10);
  rig.EnterFight();
  rig.flow.SetKillBoss();
  rig.flow.OnAttackFinish();
  EXPECT_EQ(rig.flow.Phase(), BattlePhase::BossOffer);
  ASSERT_NE(rig.flow.CurrentOffer(), nullptr);
  EXPECT_EQ(rig.flow.CurrentOffer()->pool, GameClient::PoolType::Boss);
  const int steps = rig.flow.CurStep();
  rig.flow.ChooseOffer(0);
  EXPECT_EQ(rig.flow.CurStep(), steps + 6) << "the day's steps come with the pick";
  EXPECT_EQ(rig.flow.Phase(), BattlePhase::CarryOver);
  rig.Run(3);
  EXPECT_EQ(rig.flow.Phase(), BattlePhase::Step);
}

TEST(BattleFlow, TheCarryOverKeepsTheSixHighestHeroesInTheTopRows) {
  FlowRig rig(30);
  rig.Start();
  ASSERT_TRUE(TextBoard::Load(rig.board,
                              "A2 B5 C3 D2 A4 c\n"
                              "B2 C5 A3 c3 D1 A1\n"
                              "c  c  B4 C2 D2 A5\n"
                              "A1 B1 C1 D1 c  c\n"
                              "c  A2 c  B2 c  C2\n"
                              "D3 c  A2 c  B3 c\n"));
  rig.flow.SetCurDay(10);
  rig.EnterFight();
  std::vector<CellPos> shown;
  rig.board.OnCarryShown.Register({&shown, [&](int, CellPos at) { shown.push_back(at); }});
  rig.flow.OnAttackFinish();
  EXPECT_EQ(rig.flow.Phase(), BattlePhase::CarryOver);
  // First the twelve highest are shown grouped by level (a row further at each new level),
  // off the board; everything else has left.
  ASSERT_EQ(rig.board.CarryShown().size(), 12u);
  EXPECT_TRUE(rig.board.GetAllBlocks().empty());
  const std::vector<CellPos> groups{{3, 8}, {4, 8}, {5, 8}, {6, 9}, {7, 9}, {8, 10}, {3, 11}, {4, 11}, {5, 11},
                                    {6, 12}, {7, 12}, {8, 12}};
  EXPECT_EQ(shown, groups);
  rig.Run(2.1);
  const std::string top = TextBoard::Dump(rig.board.Grid()).substr(0, TextBoard::Dump(rig.board.Grid()).find('\n'));
  // Highest first; equal levels keep the board's order (bottom row first).
  EXPECT_EQ(top, "A5 C5 B5 B4 A4 D3") << TextBoard::Dump(rig.board.Grid());
  int blocks = 0;
  for (CellPos cell : rig.board.GetAllBlocks()) blocks += rig.board.At(cell).Exists() ? 1 : 0;
  EXPECT_EQ(blocks, 6) << "every other block left";
  rig.Run(4);
  EXPECT_EQ(rig.flow.Phase(), BattlePhase::Step);
  EXPECT_EQ(static_cast<int>(rig.board.GetAllBlocks().size()), 36) << "the board was refilled";
}

TEST(BattleFlow, VictoryComesOnTheDayAfterTheLastEvenOnABossDay) {
  FlowRig rig(10);
  rig.Start();
  rig.flow.SetCurDay(10);
  rig.EnterFight();
  rig.flow.SetKillBoss();
  rig.flow.OnAttackFinish();
  EXPECT_EQ(rig.flow.Outcome(), BattleOutcome::Won);
  EXPECT_EQ(rig.flow.CurDay(), 11);
  EXPECT_EQ(rig.view.wins, 1);
  EXPECT_EQ(rig.records.wonChapter, 1);
  EXPECT_EQ(rig.flow.CurrentOffer(), nullptr) << "no boss offer after the last day";
  EXPECT_EQ(rig.scale.scale, 0.0f);
  EXPECT_FALSE(rig.flow.ToSaveObject().has_value()) << "a won battle leaves no save";
}

TEST(BattleFlow, TheFightClockFollowsTheSpeedSetting) {
  FlowRig rig;
  rig.Start();
  EXPECT_EQ(rig.scale.scale, 1.0f);
  rig.EnterFight();
  EXPECT_FLOAT_EQ(rig.scale.scale, 1.3f);
  rig.flow.SetSpeed(2, true);
  EXPECT_FLOAT_EQ(rig.scale.scale, 2.0f);
  rig.flow.AddExp(100);  // an offer pauses
  rig.flow.SetSpeed(1, false);  // toggled while the offer is open: stored only
  EXPECT_EQ(rig.scale.scale, 0.0f);
  rig.flow.ChooseOffer(0);
  EXPECT_FLOAT_EQ(rig.scale.scale, 1.3f);
  rig.flow.OnAttackFinish();
  EXPECT_EQ(rig.scale.scale, 1.0f);
}

// The developer console's override: its scale for SetSpeed and Recover (the speed setting is
// left alone), and for Pause only with "cancel pause"; off again, the setting rules.
TEST(BattleFlow, TheDeveloperSpeedOverrideForcesTheClock) {
  const struct {
    bool cancelPause;
    float paused;
  } cases[] = {{false, 0.0f}, {true, 3.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cancelPause);
    FlowRig rig;
    rig.Start();
    rig.EnterFight();
    rig.flow.devSpeed = {true, 3.0f, c.cancelPause};
    rig.flow.SetSpeed(2, true);
    EXPECT_FLOAT_EQ(rig.scale.scale, 3.0f);
    EXPECT_EQ(rig.flow.Speed(), 1) << "not stored";
    rig.flow.Pause();
    EXPECT_FLOAT_EQ(rig.scale.scale, c.paused);
    rig.flow.Recover();
    EXPECT_FLOAT_EQ(rig.scale.scale, 3.0f);
    rig.flow.devSpeed.apply = false;
    rig.flow.Recover();
    EXPECT_FLOAT_EQ(rig.scale.scale, 1.3f);
  }
}

TEST(BattleFlow, WaitsBelongToTheirOwnerAndStopWithIt) {
  BattleClock clock;
  int a = 0, b = 0, c = 0;
  int owner1 = 0, owner2 = 0;
  WaitId first = clock.Wait(&owner1, 0.5f, [&] { ++a; });
  clock.Wait(&owner2, 0.5f, [&] { ++b; });
  clock.WaitRealtime(&owner2, 0.5f, [&] { ++c; });
  clock.StopWait(first);
  EXPECT_EQ(first, 0u);
  clock.StopWait(first);  // an empty handle: nothing
  clock.Advance(0, 1);    // paused: only the realtime wait runs
  EXPECT_EQ(c, 1);
  EXPECT_EQ(b, 0);
  clock.StopAll(&owner2);
  clock.Advance(1, 1);
  EXPECT_EQ(a + b, 0);
  EXPECT_EQ(clock.Pending(), 0u);
}

}  // namespace
}  // namespace Game
