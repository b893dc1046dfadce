/*
 * Drives skill offers whose cards are partly or wholly missing through a real battle flow and
 * board. SparseRecords answers each draw with the list a test put in next, where a null pointer is
 * a card without a skill. A test therefore sets next before it asks for an offer, then watches the
 * callback, the time scale and the applied skills.
 */
#include <gtest/gtest.h>

#include "tests/battle/flow/FlowTestSupport.h"

namespace Game {
namespace {

// Offers whose pools could not fill every card.
struct SparseRecords : Testing::RecordingRecords {
  std::vector<const GameClient::SkillData*> next;
  std::vector<const GameClient::SkillData*> DrawSkills(GameClient::PoolType, int) override { return next; }
};

// Member order matters: the flow is built on the four objects it is given, and the board on the
// flow, so each must be declared before its user.
struct SparseRig {
  XorShiftRandom random{7};
  Testing::RecordingScale scale;
  Testing::RecordingView view;
  SparseRecords records;
  Testing::FakeMonsters monsters;
  GameClient::ChapterData chapter = Testing::FlowRig::MakeChapter(1, 20, 100);
  BattleFlow flow{random, scale, view, records};
  BoardModel board{random, flow};
  SparseRig() {
    flow.Attach(board, monsters);
    board.Init({200001, 200002, 200003, 200004});
    flow.Init(chapter, 1, std::nullopt);
  }
};

TEST(SkillOfferCards, AnOfferWithoutSkillsIsSkippedAndItsCallerGoesOn) {
  SparseRig rig;
  rig.records.next = {nullptr, nullptr, nullptr};
  int answered = 0;
  rig.flow.ShowBossSkill([&] { ++answered; });
  EXPECT_EQ(answered, 1);
  EXPECT_EQ(rig.flow.CurrentOffer(), nullptr);
  EXPECT_TRUE(rig.records.applied.empty());
}

TEST(SkillOfferCards, AnEmptyCardCannotBeChosen) {
  SparseRig rig;
  rig.records.next = {nullptr, rig.records.skills[1].get(), nullptr};
  int answered = 0;
  rig.flow.ShowHeroSkill([&] { ++answered; });
  ASSERT_NE(rig.flow.CurrentOffer(), nullptr);
  EXPECT_EQ(rig.scale.scale, 0) << "paused while open";
  EXPECT_FALSE(rig.flow.ChooseOffer(0));
  EXPECT_FALSE(rig.flow.ChooseOffer(2));
  EXPECT_EQ(answered, 0);
  EXPECT_EQ(rig.flow.CurrentOffer()->Recommended(), 1);
  EXPECT_TRUE(rig.flow.ChooseOffer(1));
  EXPECT_EQ(answered, 1);
  EXPECT_EQ(rig.records.applied, (std::vector<int>{100101}));
  EXPECT_EQ(rig.scale.scale, 1);
}

}  // namespace
}  // namespace Game
