/*
 * Runs picks through SkillControl against a real flow, hero manager and board, then reads the
 * changed values and the tips shown. The rig starts the flow and empties the board before it
 * builds the control, which holds pointers to the rig's members. The fixture fills the shared text
 * dictionary with short templates, so that a tip such as "T2 Mummy 25" shows both the type and the
 * numbers put into it. The last test checks the skill texts and icon paths alone, without a
 * battle.
 */
#include "units/skills/SkillControl.h"

#include <gtest/gtest.h>

#include "framework/localization/LocalizedDict.h"
#include "tests/battle/flow/FlowTestSupport.h"
#include "tests/units/skills/SkillRows.h"
#include "units/heroes/HeroManager.h"
#include "units/skills/SkillText.h"

namespace Game {
namespace {

using GameClient::SkillData;
using Testing::MakeSkill;
using Testing::SkillRow;

// A started battle, its board emptied and then given the blocks a case needs.
struct Rig {
  Testing::FlowRig flow;
  HeroManager heroes;
  float expUp = 0, speedDown = 0;
  XorShiftRandom random{3};
  std::vector<std::string> tips;
  std::unique_ptr<SkillControl> control;

  Rig() {
    flow.Start();
    heroes.Init({});
    for (CellPos cell : flow.board.GetAllBlocks()) flow.board.RemoveBlockAt(cell);
    // The targets hold addresses of this rig's members and the callback captures this, so a rig
    // must stay where it was built; moving it would leave the control with dangling pointers.
    SkillTargets t{&flow.flow, &heroes, &flow.board, &expUp, &speedDown, &random,
                   [this](const std::string& text) { tips.push_back(text); }};
    control = std::make_unique<SkillControl>(t);
  }
  void Use(const SkillRow& row) { control->UseSkill(*MakeSkill(row)); }
  int Level(CellPos cell) const { return flow.board.At(cell).level; }
};

class SkillTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& dict = Framework::LocalizedDict::Instance();
    // Types 2 and 12 take two values, 13 to 15 take none and the rest take one. Type 18 gets no
    // text, as the unknown type in the tests.
    for (int type = 1; type <= 17; ++type) {
      const bool two = type == 2 || type == 12, none = type >= 13 && type <= 15;
      dict.Set("UI_COMMON_SKILL_INTRO_TYPE_" + std::to_string(type),
               "T" + std::to_string(type) + (none ? "" : two ? " {0} {1}" : " {0}"));
    }
    dict.Set("UI_HERO_NAME_200003", "Mummy");
    dict.Set("UI_HERO_BASE_ELEMENTS__200003", "Poison");
    dict.Set("UI_HERO_SKILL_INTRO_ID_100004", "attack +{0}%");
  }
  // The dictionary is one instance for the whole process, so its texts are dropped here to keep
  // them out of other tests.
  void TearDown() override { Framework::LocalizedDict::Instance().UnLoad(); }
};

// Each common skill type changes its one value of the battle; the tip shows running totals.
TEST_F(SkillTexts, HandlersChangeTheBattle) {
  struct Case {
    const char* name;
    std::vector<SkillRow> picks;
    std::function<void(Rig&)> check;
    // One tip is expected for each pick that takes effect, in order: two picks of 0.1 give "T3 10"
    // and then "T3 20". The tip may round differently from the effect, as with 3.7 steps, which
    // add 3 but show 4.
    std::vector<std::string> tips;
  };
  const Case cases[] = {
      {"add step, truncated", {{.id = 1, .type = 1, .params = {3.7f}}},
       [](Rig& r) { EXPECT_EQ(r.flow.flow.CurStep(), 13); }, {"T1 4"}},
      {"hero attack on top of its skill bonus", {{.id = 2, .type = 2, .params = {200003, 0.05f}}},
       [](Rig& r) { EXPECT_NEAR(r.heroes.GetAttackUp(200003), 0.25f, 1e-6); }, {"T2 Mummy 25"}},
      {"all attack, twice", {{.id = 3, .type = 3, .params = {0.1f}}, {.id = 3, .type = 3, .params = {0.1f}}},
       [](Rig& r) { EXPECT_NEAR(r.heroes.allAttackUp, 0.2f, 1e-6); }, {"T3 10", "T3 20"}},
      {"all attack speed", {{.id = 4, .type = 4, .params = {0.06f}}},
       [](Rig& r) { EXPECT_NEAR(r.heroes.allSpeedUp, 0.06f, 1e-6); }, {"T4 6"}},
      {"kill experience", {{.id = 5, .type = 5, .params = {0.1f}}}, [](Rig& r) { EXPECT_NEAR(r.expUp, 0.1f, 1e-6); },
       {"T5 10"}},
      {"added row", {{.id = 6, .type = 6, .params = {1}}}, [](Rig& r) { EXPECT_EQ(r.flow.board.MINYIndex(), 7); },
       {"T6 1"}},
      {"carried heroes", {{.id = 7, .type = 7, .params = {2}}},
       [](Rig& r) { EXPECT_EQ(r.flow.flow.carryHeroCount, 8); }, {"T7 2"}},
      {"monster speed", {{.id = 8, .type = 8, .params = {0.15f}}}, [](Rig& r) { EXPECT_NEAR(r.speedDown, 0.15f, 1e-6); },
       {"T8 15"}},
      {"castle repair rounds up, the tip half to even", {{.id = 9, .type = 9, .params = {50.5f}}},
       [](Rig& r) { EXPECT_EQ(r.flow.flow.Hp(), 951); }, {"T9 50"}},
      {"castle maximum", {{.id = 10, .type = 10, .params = {200}}},
       [](Rig& r) {
         EXPECT_EQ(r.flow.flow.MaxHp(), 1200);
         // Raising the maximum by 200 also heals by 200, from 900 to 1100, so the 100 points lost
         // before the pick stay lost.
         EXPECT_EQ(r.flow.flow.Hp(), 1100);
       },
       {"T10 200"}},
      {"diagonal moves", {{.id = 13, .type = 13, .params = {}}}, [](Rig& r) { EXPECT_TRUE(r.flow.flow.IsCanBevel()); },
       {"T13"}},
      {"five leaves a coin", {{.id = 14, .type = 14, .params = {}}},
       [](Rig& r) { EXPECT_TRUE(r.flow.board.isOpenFiveGetCoin); }, {"T14"}},
      {"five raises the middle", {{.id = 15, .type = 15, .params = {}}},
       [](Rig& r) { EXPECT_TRUE(r.flow.board.isOpenFiveHeroLvUp); }, {"T15"}},
      {"daily steps round up", {{.id = 16, .type = 16, .params = {1.2f}}},
       [](Rig& r) { EXPECT_EQ(r.flow.flow.dailyStepUp, 2); }, {"T16 1"}},
      {"recovery without damage", {{.id = 17, .type = 17, .params = {50}}},
       [](Rig& r) { EXPECT_EQ(r.flow.flow.recoverHpNoHarm, 50); }, {"T17 50"}},
      {"a row without parameters does nothing", {{.id = 1, .type = 1, .params = {}}, {.id = 3, .type = 3, .params = {}}},
       [](Rig& r) {
         EXPECT_EQ(r.flow.flow.CurStep(), 10);
         EXPECT_EQ(r.heroes.allAttackUp, 0);
       },
       {}},
      {"an unknown type does nothing", {{.id = 18, .type = 18}}, [](Rig& r) { EXPECT_EQ(r.flow.flow.CurStep(), 10); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    // The hero has a bonus before the pick, so type 2 must add to it: 0.2 + 0.05 = 0.25, shown as
    // 25.
    rig.heroes.SetSkillAttackUp(200003, 0.2f);
    // The castle is hurt first, so a repair has room to work: 900 + 50.5 = 950.5, which rounds up
    // to 951 of 1000.
    rig.flow.flow.SubHp(100);
    for (const SkillRow& pick : c.picks) rig.Use(pick);
    c.check(rig);
    EXPECT_EQ(rig.tips, c.tips);
  }
}

TEST_F(SkillTexts, LevelUpsRaiseOnlyHeroesThatCanGrow) {
  Rig rig;
  const CellPos a{3, 13}, b{4, 13}, coin{5, 13}, high{6, 13};
  rig.flow.board.PlaceBlock(a, 200003, 1);
  rig.flow.board.PlaceBlock(b, 200001, 1);
  rig.flow.board.PlaceBlock(coin, kCoinId, 1);
  // Three raises are asked for but just two blocks hold heroes, so both go up one level and the
  // third raise finds no target; the coin must not be used for it.
  rig.Use({.id = 11, .type = 11, .params = {3}});
  EXPECT_EQ(rig.Level(a), 2);
  EXPECT_EQ(rig.Level(b), 2);
  EXPECT_EQ(rig.Level(coin), 1) << "coins are not heroes";

  // With this block and the next, hero 200003 stands on the board at levels 1, 2 and 3. Type 12
  // has to raise the level 1 block alone.
  rig.flow.board.PlaceBlock(high, 200003, 3);
  rig.flow.board.PlaceBlock({7, 13}, 200003, 1);
  rig.Use({.id = 12, .type = 12, .params = {200003}});
  EXPECT_EQ(rig.Level({7, 13}), 2);
  EXPECT_EQ(rig.Level(a), 2) << "level 2 blocks stay";
  EXPECT_EQ(rig.Level(high), 3);
  EXPECT_EQ(rig.Level(b), 2) << "another hero";
  // The template's first place takes the hero's element and the second its name, the other way
  // round from what the parameter order might suggest.
  EXPECT_EQ(rig.tips.back(), "T12 Poison Mummy");
}

// Whole-number values round half to even, so 50.5 reads 50 and 51.5 reads 52. The icon is named by
// the type for common skills, by type and hero for type 12, and by the skill's id for hero skills.
TEST_F(SkillTexts, DescriptionsAndIconNames) {
  struct Case {
    SkillRow row;
    std::string text;
    std::string sprite;
  };
  const Case cases[] = {
      {{.id = 1, .type = 9, .params = {50.5f}}, "T9 50", "Atlas/Skill/9"},
      {{.id = 1, .type = 9, .params = {51.5f}}, "T9 52", "Atlas/Skill/9"},
      {{.id = 1, .type = 2, .params = {200003, 0.05f}}, "T2 Mummy 5", "Atlas/Skill/2"},
      {{.id = 1, .type = 12, .params = {200003}}, "T12 Poison Mummy", "Atlas/Skill/12_200003"},
      {{.id = 1, .type = 13, .params = {}}, "T13", "Atlas/Skill/13"},
      {{.id = 100004, .type = 200003, .params = {0.1f}}, "attack +{0}%", "Atlas/Skill/100004"},
      {{.id = 1, .type = 0}, "", "Atlas/Skill/0"},
  };
  for (const Case& c : cases) {
    const auto skill = MakeSkill(c.row);
    EXPECT_EQ(Utils::GetSkillDsc(*skill), c.text) << "type " << c.row.type;
    EXPECT_EQ(Utils::GetSkillSprite(*skill, true), c.sprite);
  }
  auto percent = MakeSkill({.id = 100004, .type = 200003, .params = {0.1f}});
  // MakeSkill creates the object as non-const and adds const only on return, so writing through
  // the cast is defined. With this setting 0.1 is filled in as 10; without it the table above
  // expects the {0} to stay.
  const_cast<SkillData&>(*percent).Accumulate = GameClient::SkillAccumulateType::Percentage;
  EXPECT_EQ(Utils::GetSkillDsc(*percent), "attack +10%");
  EXPECT_EQ(Utils::GetSkillSprite(*percent, false), "Atlas/OtherSkill/100004");
}

}  // namespace
}  // namespace Game
