// Granting rewards: currencies, experience, hero pieces and boxes.
#include "engine/core/Random.h"
#include "tests/client/modules/GameClientFixture.h"

namespace GameClient {
namespace {

using Testing::EventRecorder;

// Grants rewards to a freshly booted client and checks what reaches the bag, the player and the
// heroes. A reward passes its amount to the module that owns the value, and that module raises the
// events and applies follow-up effects such as level-ups. Boxes first turn random entries into
// concrete ones and then grant those. Since amounts are added to a running game, the tests read
// the state before granting and compare differences where the start is not fixed.
class RewardTest : public Testing::GameClientFixture {};

TEST_F(RewardTest, GoldGoesToTheBagAndRefreshesTheTopBar) {
  BootWith();
  EventRecorder events;
  events.Watch(TaskEvents::EventOnGetGold, "gold");
  events.Watch(PlayerModule::EventOnRefreshTopMenu, "topBar");
  const int before = Bag().AcquireItemInfo(ItemType::Gold)->Amount;
  const std::size_t writes = SaveWrites();
  auto reward = std::make_shared<Reward>(RewardType::Gold, 100);
  reward->GetReward();
  EXPECT_EQ(Bag().AcquireItemInfo(ItemType::Gold)->Amount, before + 100);
  // The currency event comes before the top bar's refresh, and the whole grant costs one save
  // write.
  EXPECT_EQ(events.calls, (std::vector<std::string>{"gold", "topBar"}));
  EXPECT_EQ(events.firstArgs[0], 100);
  EXPECT_EQ(SaveWrites(), writes + 1);
}

// Experience given as a reward takes the same path as SetPlayerExp: 271 and 304 points pay for two
// levels and leave 25, and stamina goes from 30 to 50, above its maximum.
TEST_F(RewardTest, ExperienceRunsTheLevelUpLoop) {
  BootWith();
  const int diamonds = Bag().AcquireItemInfo(ItemType::Diamond)->Amount;
  Reward(RewardType::Exp, 600).GetReward();
  EXPECT_EQ(Player().PlayerLevel, 3);
  EXPECT_EQ(Player().PlayerExp(), 25);
  EXPECT_EQ(Bag().AcquireItemInfo(ItemType::Diamond)->Amount, diamonds + 40);
  EXPECT_EQ(Player().GetStamina(), 50);
}

// The row is shared by every box with its ID. Writing a drawn hero back into it would fix the draw
// for later grants, so the random entry must keep its type.
TEST_F(RewardTest, RandomPiecesResolveIntoACopyAndTheTableRowStaysAsAuthored) {
  BootWith();
  Engine::Random random(11);
  Game().SetRandom(&random);
  const RewardBoxData* row = Game().GetRewardBoxDataByType(RewardBoxType::CommonNormal);
  ASSERT_NE(row, nullptr);  // 500 gold and 10 random Common pieces
  auto box = std::make_shared<RewardBox>(RewardType::RewardBox, row->ID);
  int piecesBefore = 0;
  for (HeroInfo* info : Game().GetUnLockHeroInfo()) piecesBefore += info->PuzzleCount();
  box->GetReward();
  box->GetReward();  // granting twice grants twice, each draw anew
  int piecesAfter = 0;
  for (HeroInfo* info : Game().GetUnLockHeroInfo()) piecesAfter += info->PuzzleCount();
  // Two grants of 10 pieces make 20 whichever heroes are drawn, so the sum over the heroes does
  // not depend on the seed.
  EXPECT_EQ(piecesAfter - piecesBefore, 20);
  EXPECT_EQ(row->Reward[1]->Type, RewardType::HeroPuzzleRandomC);
  EXPECT_EQ(dynamic_cast<RewardHero*>(row->Reward[1].get()), nullptr);
  // Two entries, not four: the second grant replaces the record of the first.
  ASSERT_EQ(box->LastGranted().size(), 2u);
  EXPECT_EQ(box->LastGranted()[1]->Type, RewardType::HeroPuzzle);
  // The generator is a local of this test, so the game must let go of it before the test ends.
  Game().SetRandom(nullptr);
}

// Bad ids in a reward must not stop the game: the grant is dropped and the log names the id.
TEST_F(RewardTest, UnknownHeroesAndBoxesAreLoggedAndSkipped) {
  BootWith();
  RewardHero(RewardType::HeroPuzzle, 5, 123456).GetReward();
  RewardBox(RewardType::RewardBox, 98765).GetReward();
  EXPECT_TRUE(log.Contains("hero 123456 has no record"));
  EXPECT_TRUE(log.Contains("reward box 98765 has no row"));
  // A plain reward of type 30 names no hero: nothing is granted.
  Reward(RewardType::HeroPuzzle, 5).GetReward();
  EXPECT_TRUE(log.Contains("without a hero or box id"));
}

// Five pieces both unlock the hero and stay on its count, so unlocking consumes none of them. The
// pieces event and the redraw event fire once for the grant, not once per piece.
TEST_F(RewardTest, PiecesUnlockALockedHeroOnce) {
  BootWith();
  EventRecorder events;
  events.Watch(TaskEvents::EventOnGetHeroPuzzle, "pieces");
  int redraws = 0;
  GameModule::EventOnHeroPiecesGranted.Register(
      EventListener::Make(this, 0, [&](ClientEvent&, const EventArgs&) { ++redraws; }));
  RewardHero(RewardType::HeroPuzzle, 5, 200005).GetReward();
  EXPECT_EQ(Game().GetHeroInfo(200005)->State, HeroState::UnLock);
  EXPECT_EQ(Game().GetHeroInfo(200005)->PuzzleCount(), 5);
  EXPECT_EQ(events.firstArgs, (std::vector<long long>{5}));
  EXPECT_EQ(redraws, 1);
  EXPECT_TRUE(Game().GetHeroInfo(200005)->IsCanSummon());
}

}  // namespace
}  // namespace GameClient
