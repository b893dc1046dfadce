// The battle save object: member order, equal saves of an unchanged battle, what a resumed
// battle keeps, and every value an edited save can bring out of range.
#include <gtest/gtest.h>

#include "tests/battle/flow/FlowTestSupport.h"

namespace Game {
namespace {

using Testing::FlowRig;

// Stands in for the game's tables, so each test knows which ids are valid. Chapters 1 to 20 exist,
// chapter 1 lasting 20 days and the others 30; the only skills are 100100 to 100102. Ids such as
// chapter 77, skill 555 or block 999999 in the tests below are chosen to fall outside these sets.
BattleSave::Checks Checks() {
  BattleSave::Checks c;
  c.chapterExists = [](int id) { return id >= 1 && id <= 20; };
  c.totalDays = [](int id) { return id == 1 ? 20 : 30; };
  c.skillExists = [](int id) { return id >= 100100 && id <= 100102; };
  c.blockIds = {1, 200001, 200002, 200003, 200004};
  return c;
}

TEST(BattleSave, MembersAreWrittenInTheirOrderAndAnUnchangedBattleSavesEqually) {
  FlowRig rig;
  rig.Start();
  rig.flow.AddExp(35);
  rig.flow.SubHp(360);
  const std::optional<Framework::JObject> first = rig.flow.ToSaveObject();
  const std::optional<Framework::JObject> second = rig.flow.ToSaveObject();
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->ToString(), second->ToString());
  std::vector<std::string> keys;
  for (const Framework::JMember& m : *first) keys.push_back(m.Name);
  EXPECT_EQ(keys, (std::vector<std::string>{"ResurrectionCount", "CurSelectChapterID", "Day", "Step", "Hp", "MaxHp",
                                            "CurExp", "BossX", "SkillInfo", "BlockInfo"}));
  // The battle starts with 1000 hp, so taking 360 leaves 640.
  EXPECT_EQ((*first)["Hp"].AsInt(), 640);
  EXPECT_EQ((*first)["CurExp"].AsInt(), 35);
  EXPECT_EQ((*first)["BossX"].AsInt(), 1);
  // HeroInfo is a flat list with an id and a level for each cell: 36 cells give 72 numbers.
  EXPECT_EQ((*first)["BlockInfo"]["HeroInfo"].AsArray().Count(), 72);
}

TEST(BattleSave, ABattleSavedInTheFightResumesOnTheSameDayWithOneStep) {
  FlowRig rig;
  rig.Start();
  // Skill 100102 is taken before 100101, so the expected order below differs from the order of the
  // ids. A save that sorted its skills would fail here.
  rig.flow.AddSkill(*rig.records.skills[2]);  // the reserved skill, taken at the start
  rig.flow.AddExp(100);
  // The 100 exp opened an offer; its second card is 100101.
  rig.flow.ChooseOffer(1);
  rig.PlayDay();
  rig.flow.AddMaxHp(100);
  rig.flow.SubHp(300);
  rig.EnterFight();
  const std::optional<BattleSave> saved = BattleSave::Read(*rig.flow.ToSaveObject(), Checks());
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->step, 1) << "no step left is written as 1";

  FlowRig resumed;
  // The board takes its blocks from the save before the flow starts on the same save, because the
  // two are restored separately: the flow gets the whole save, the board only its block info.
  resumed.board.Init({200001, 200002, 200003, 200004}, &*saved->blockInfo);
  resumed.Start(saved);
  EXPECT_EQ(resumed.flow.CurDay(), 2);
  EXPECT_EQ(resumed.flow.CurStep(), 1);
  // Raising the maximum by 100 also raises the current hp: 1000 + 100 - 300 = 800, out of 1100.
  EXPECT_EQ(resumed.flow.Hp(), 800);
  EXPECT_EQ(resumed.flow.MaxHp(), 1100);
  EXPECT_EQ(resumed.records.restored, (std::vector<int>{100102, 100101})) << "replayed in the order taken";
  EXPECT_EQ(resumed.flow.SaveSkillID(), (std::vector<int>{100102, 100101}));
  EXPECT_EQ(resumed.board.ToBlockInfo(), rig.board.ToBlockInfo()) << "the board as it stood";
}

TEST(BattleSave, EditedValuesAreBroughtIntoRange) {
  struct Case {
    const char* json;
    int hp, maxHp, bossX, revives, day;
  };
  // Hp ends between 1 and the maximum, and a MaxHp of 0 or of the wrong type becomes 1000. BossX
  // is held to 4 to 7, with 4 when it is absent. Day runs from 1 to one past the chapter's length,
  // so 99 in chapter 1 becomes 20 + 1 = 21. A negative revive count becomes 0.
  const Case cases[] = {
      {R"({"CurSelectChapterID":1,"Day":3,"Hp":500,"MaxHp":0,"BossX":1})", 500, 1000, 4, 0, 3},
      {R"({"CurSelectChapterID":1,"Day":99,"Hp":-5,"MaxHp":800,"BossX":12,"ResurrectionCount":-3})", 1, 800, 7, 0, 21},
      {R"({"CurSelectChapterID":2,"Day":0,"Hp":9000,"MaxHp":1200,"BossX":6,"ResurrectionCount":1})", 1200, 1200, 6, 1, 1},
      {R"({"CurSelectChapterID":2,"Hp":"x","MaxHp":[1]})", 1, 1000, 4, 0, 1},
  };
  for (const Case& c : cases) {
    std::optional<BattleSave> s = BattleSave::Read(Framework::JToken::Parse(c.json), Checks());
    ASSERT_TRUE(s) << c.json;
    EXPECT_EQ(s->hp, c.hp) << c.json;
    EXPECT_EQ(s->maxHp, c.maxHp) << c.json;
    EXPECT_EQ(s->bossX, c.bossX) << c.json;
    EXPECT_EQ(s->resurrectionCount, c.revives) << c.json;
    EXPECT_EQ(s->day, c.day) << c.json;
  }
}

TEST(BattleSave, ABattleOfUnknownChaptersOrSkillsIsKeptUnresumedAndUnknownBlocksAreRefilled) {
  struct Case {
    const char* json;
    BattleSave::Verdict verdict;
    const char* why;
  };
  // 4294967297 is 2^32 + 1, which cut to 32 bits would be chapter 1, a chapter that exists; the
  // check must see the full number. One unknown or unreadable skill is enough to stop the whole
  // battle from resuming.
  const Case cases[] = {
      {R"({"CurSelectChapterID":77,"Day":3})", BattleSave::Verdict::Kept, "chapter 77"},
      {R"({"CurSelectChapterID":4294967297,"Day":3})", BattleSave::Verdict::Kept, "chapter 4294967297"},
      {R"({"CurSelectChapterID":1,"SkillInfo":{"SkillID":[100100,555]}})", BattleSave::Verdict::Kept, "skill 555"},
      {R"({"CurSelectChapterID":1,"SkillInfo":{"SkillID":[100100,"x"]}})", BattleSave::Verdict::Kept, "skill x"},
      {"[1,2]", BattleSave::Verdict::Damaged, "not an object"},
  };
  for (const Case& c : cases) {
    std::string why;
    // Starts at a verdict that no case expects, so a Read that failed without setting it would be
    // noticed.
    BattleSave::Verdict verdict = BattleSave::Verdict::Resumable;
    EXPECT_FALSE(BattleSave::Read(Framework::JToken::Parse(c.json), Checks(), &why, &verdict)) << c.json;
    EXPECT_EQ(verdict, c.verdict) << c.json;
    EXPECT_NE(why.find(c.why), std::string::npos) << why;
  }

  const auto s = BattleSave::Read(Framework::JToken::Parse(R"({"CurSelectChapterID":1,"Day":2,
      "SkillInfo":{"SkillID":[100100,100102]}, "FutureField":{"x":1},
      "BlockInfo":{"AddLineCount":0,"HeroInfo":[200001,3,999999,2,1,1,200003]}})"),
                                  Checks());
  ASSERT_TRUE(s);
  EXPECT_EQ(*s->skillIds, (std::vector<int>{100100, 100102}));
  // Read as pairs: 200001 at level 3 stays, the unknown 999999 loses both its id and its level,
  // and 1 at level 1 is a listed id. The last 200003 has no level after it and is passed on as it
  // is.
  EXPECT_EQ(*s->blockInfo->heroInfo, (std::vector<int>{200001, 3, 0, 0, 1, 1, 200003}));
  EXPECT_EQ(s->ToJson()["FutureField"].ToString(), R"({"x":1})") << "a newer build's member goes back";

  FlowRig rig;  // a short list only fills its cells; the rest of the board is random
  rig.board.Init({200001, 200002, 200003, 200004}, &*s->blockInfo);
  EXPECT_EQ(rig.board.At({3, 13}).id, 200001);
  EXPECT_EQ(rig.board.At({3, 13}).level, 3);
  // All 36 cells hold a block, including the one whose pair was zeroed and those past the end of
  // the list.
  EXPECT_EQ(rig.board.GetAllBlocks().size(), 36u);
}

TEST(BattleSave, ALostBattleLeavesNoSave) {
  FlowRig rig;
  rig.Start();
  rig.flow.OnGameFail(false);
  EXPECT_EQ(rig.flow.Outcome(), BattleOutcome::Lost);
  EXPECT_EQ(rig.view.revives, 0) << "giving up offers no revive";
  EXPECT_FALSE(rig.flow.ToSaveObject().has_value());
}

}  // namespace
}  // namespace Game
