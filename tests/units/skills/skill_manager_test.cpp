/*
 * Checks how SkillManager fills its pools, draws offers from them and records picks. Rows enter
 * the pools by their conditions and prerequisites when Init runs, and AddSkill then changes the
 * pools, by retiring a skill at its maximum level or admitting one whose prerequisites are met.
 * The offer tests draw many times from a seeded generator and check rules or shares. The last two
 * tests connect a SkillControl to a started flow, to see that a pick reaches the battle and that a
 * replay applies just the lasting part.
 */
#include "units/skills/SkillManager.h"

#include <gtest/gtest.h>

#include <set>

#include "battle/board/model/BoardRandom.h"
#include "tests/units/skills/SkillRows.h"
#include "units/heroes/HeroManager.h"
#include "units/skills/SkillControl.h"
#include "tests/battle/flow/FlowTestSupport.h"
#include "tests/framework/support/GameTexts.h"

namespace Game {
namespace {

using GameClient::SkillAppearCondition;
using GameClient::SkillData;
using GameClient::SkillRarity;
using Testing::MakeSkill;
using Testing::SkillRow;
using Pool = SkillManager::Pool;

constexpr int kBestBoxRare = 900;

// Every rarity in every pool, with distinct types so one offer can hold three of a rarity.
SkillPoolSources Sources() {
  SkillPoolSources s;
  int id = 100;
  for (int rarity = 1; rarity <= 3; ++rarity) {
    // This gives twelve skills, ids 101 to 112, four types for each rarity, so an offer of three
    // can avoid a repeated type even when all its cards share a rarity.
    for (int type = 1; type <= 4; ++type) s.common.push_back(MakeSkill({.id = ++id, .rarity = rarity, .type = type, .pools = {1, 3, 4}}));
  }
  // This is the one skill with the BestBox condition, and its own id lets a test spot it in an
  // offer.
  s.box.push_back(MakeSkill({.id = kBestBoxRare, .rarity = 2, .type = 13, .pools = {3},
                             .conditions = {{SkillAppearCondition::BestBox, 1}}}));
  s.boss = s.common;
  return s;
}

struct Rig {
  // Members are built in the order they are declared, so the generator must stay above the manager
  // that is constructed from it. The fixed seed makes each run draw the same offers.
  XorShiftRandom random{12345};
  int day = 5;
  SkillManager skills{random};
  explicit Rig(SkillPoolSources sources = Sources(), int maxChapter = 3) {
    // The day is read through the callback at the time of use, so a test can change it after Init.
    // The callback captures this, so the rig must not be moved.
    skills.Init(std::move(sources), maxChapter, [this] { return day; });
  }
  // Looks through every rarity of the three pools and returns the first row with the id, or null
  // when no pool holds it. Null is therefore the sign that a skill is retired or not yet admitted.
  const SkillData* Find(int id) const {
    for (Pool pool : {Pool::CommonAndBox, Pool::CommonAndHero, Pool::Boss}) {
      for (SkillRarity r : {SkillRarity::Ordinary, SkillRarity::Rare, SkillRarity::Epic}) {
        for (const SkillData* s : skills.PoolList(pool, r))
          if (s->SkillID == id) return s;
      }
    }
    return nullptr;
  }
  bool InAnyPool(int id) const { return Find(id) != nullptr; }
};

TEST(SkillOffers, AreThreeEntriesAndNeverTwoCommonSkillsOfOneType) {
  Rig rig;
  for (int i = 0; i < 500; ++i) {
    SkillManager::Offer offer = rig.skills.GetHeroSkill();
    ASSERT_EQ(offer.size(), 3u);
    std::set<int> types;
    for (const SkillData* s : offer) {
      ASSERT_NE(s, nullptr);
      EXPECT_TRUE(types.insert(s->SkillType).second) << "type " << s->SkillType << " twice";
    }
  }
}

TEST(SkillOffers, BoxLevelTwoNeverOffersEpicOrBestBoxSkills) {
  Rig rig;
  int bestBoxAtLevelFour = 0;
  for (int i = 0; i < 2000; ++i) {
    for (const SkillData* s : rig.skills.GetBoxSkill(2)) {
      ASSERT_NE(s, nullptr);
      EXPECT_NE(s->Rarity, SkillRarity::Epic);
      EXPECT_NE(s->SkillID, kBestBoxRare);
    }
    // Level 4 is drawn alongside as a control: if the best-box skill never came up there, its
    // absence at level 2 would prove nothing. A null card counts as 0.
    for (const SkillData* s : rig.skills.GetBoxSkill(4)) bestBoxAtLevelFour += s && s->SkillID == kBestBoxRare;
  }
  EXPECT_GT(bestBoxAtLevelFour, 0) << "the best boxes do offer it";
}

// The first card of an offer excludes nothing, so its rarity follows the table alone.
TEST(SkillOffers, RarityShareFollowsTheTable) {
  struct Case {
    const char* name;
    std::function<SkillManager::Offer(SkillManager&)> draw;
    SkillManager::RarityTable table;
  };
  const Case cases[] = {
      {"hero", [](SkillManager& s) { return s.GetHeroSkill(); }, SkillManager::kHeroTable},
      {"boss", [](SkillManager& s) { return s.GetBossSkill(); }, SkillManager::kBossTable},
      {"box 3", [](SkillManager& s) { return s.GetBoxSkill(3); }, SkillManager::kBoxLevel3Table},
      {"box 4", [](SkillManager& s) { return s.GetBoxSkill(4); }, SkillManager::kBoxOtherTable},
  };
  for (const Case& c : cases) {
    Rig rig;
    std::array<int, 3> counts{};
    constexpr int kDraws = 10000;
    // Rarities start at 1 and the counters at 0. The card can be read without a null check because
    // Sources has skills of every rarity in every pool drawn from here.
    for (int i = 0; i < kDraws; ++i) ++counts[static_cast<size_t>(c.draw(rig.skills)[0]->Rarity) - 1];
    for (size_t r = 0; r < 3; ++r) {
      // With 10000 draws the standard deviation of a share is at most sqrt(0.25 / 10000) = 0.005,
      // so 0.02 leaves four deviations of room while still showing a wrong table.
      EXPECT_NEAR(counts[r] / static_cast<double>(kDraws), c.table[r], 0.02) << c.name << " rarity " << r + 1;
    }
  }
}

TEST(SkillOffers, DayConditionEmptiesARarityUntilTheDayHasPassed) {
  SkillPoolSources s;
  s.common.push_back(MakeSkill({.id = 1, .rarity = 2, .type = 7, .conditions = {{SkillAppearCondition::Day, 9}}}));
  Rig rig(s);
  rig.day = 9;
  // A condition of day 9 is not yet met on day 9 itself. The offer keeps its three places and
  // fills them with nulls, since this is the only skill there is.
  for (const SkillData* skill : rig.skills.GetHeroSkill()) EXPECT_EQ(skill, nullptr);
  rig.day = 10;
  int drawn = 0;
  // Draws are counted instead of each being required, because a roll for a rarity other than the
  // skill's finds nothing and leaves the card null.
  for (int i = 0; i < 50; ++i) drawn += rig.skills.GetHeroSkill()[0] != nullptr;
  EXPECT_GT(drawn, 0);
}

TEST(SkillOffers, ChapterConditionHoldsOnlyBelowTheHighestChapter) {
  SkillPoolSources s;
  s.common.push_back(MakeSkill({.id = 1, .conditions = {{SkillAppearCondition::Chapter, 2}}}));
  // The bound is strict: a condition of chapter 2 fails with 2 as the highest chapter and holds
  // with 3. It is settled at Init and shows in the pool lists without any draw.
  EXPECT_FALSE(Rig(s, 2).InAnyPool(1));
  EXPECT_TRUE(Rig(s, 3).InAnyPool(1));
}

TEST(SkillPicks, MaxLevelRetiresTheSkillFromEveryPool) {
  SkillPoolSources s = Sources();
  // A hero skill enters through the hero rows whatever its Pool list names.
  s.hero.push_back(MakeSkill({.id = 500, .rarity = 2, .type = 200003, .pools = {3}, .maxLevel = 1}));
  s.common.push_back(MakeSkill({.id = 501, .rarity = 1, .type = 6, .pools = {1, 3, 4}, .maxLevel = 2}));
  Rig rig(s);
  // This must stop the test on failure, because the next line dereferences what Find returns.
  ASSERT_TRUE(rig.InAnyPool(500));
  rig.skills.AddSkill(*rig.Find(500), false);
  EXPECT_FALSE(rig.InAnyPool(500));
  // The pointer stays valid after the skill leaves the pools, since s still shares ownership of
  // the row.
  const SkillData* line = rig.Find(501);
  ASSERT_NE(line, nullptr);
  rig.skills.AddSkill(*line, false);
  EXPECT_TRUE(rig.InAnyPool(501)) << "one of two picks";
  rig.skills.AddSkill(*line, false);
  EXPECT_FALSE(rig.InAnyPool(501));
  EXPECT_EQ(rig.skills.HaveSkill().at(501), 2);
  // Each pick is recorded in order with repeats, so 501 stands here twice, whereas HaveSkill keeps
  // one entry with a count of 2.
  EXPECT_EQ(rig.skills.SaveSkillID(), (std::vector<int>{500, 501, 501}));
}

TEST(SkillPicks, PrerequisitesAdmitTheSkillIntoThePoolsOfItsList) {
  SkillPoolSources s;
  auto a = MakeSkill({.id = 1, .type = 3});
  auto b = MakeSkill({.id = 2, .type = 4});
  s.common = {a, b, MakeSkill({.id = 3, .rarity = 3, .type = 5, .pools = {1, 4}, .pre = {1, 2}})};
  Rig rig(s);
  // A skill with prerequisites is kept out of the pools at Init and waits. One of its two picks is
  // not enough; the second must end the wait and put it into the pools at once.
  EXPECT_TRUE(rig.skills.IsWaitingForPrerequisites(3));
  EXPECT_FALSE(rig.InAnyPool(3));
  rig.skills.AddSkill(*a, false);
  EXPECT_FALSE(rig.InAnyPool(3));
  rig.skills.AddSkill(*b, false);
  EXPECT_FALSE(rig.skills.IsWaitingForPrerequisites(3));
  for (Pool pool : {Pool::CommonAndBox, Pool::CommonAndHero, Pool::Boss}) {
    ASSERT_EQ(rig.skills.PoolList(pool, SkillRarity::Epic).size(), 1u);
    EXPECT_EQ(rig.skills.PoolList(pool, SkillRarity::Epic)[0]->SkillID, 3);
  }
  EXPECT_EQ(rig.skills.GetBossSkill()[0] == nullptr, false) << "drawable at once";
}

TEST(SkillPicks, PauseListGroupsByKeyAndMovesTheTouchedGroupLast) {
  SkillPoolSources s;
  auto attack = MakeSkill({.id = 1, .type = 3, .params = {0.1f}});
  auto steps = MakeSkill({.id = 2, .type = 1, .params = {3}});
  auto repair = MakeSkill({.id = 3, .type = 9, .params = {100}});
  auto heroAttack = MakeSkill({.id = 4, .rarity = 2, .type = 2, .params = {200003, 0.1f}});
  Rig rig(s);
  for (const auto& pick : {attack, steps, attack, repair, heroAttack}) rig.skills.AddSkill(*pick, false);
  // Picking the attack skill again moves its group behind the steps group, so 1_Ordinary comes
  // first. The repair (type 9) makes no group. The type 2 pick is keyed by its hero, its rarity
  // and then its type.
  EXPECT_EQ(rig.skills.PauseSkillKey(), (std::vector<std::string>{"1_Ordinary", "3_Ordinary", "200003_Rare_2"}));
  // Groups stand in the order of their keys, so index 1 is the attack group with its two picks.
  EXPECT_EQ(rig.skills.PauseSkill()[1].size(), 2u);
}

// The debug console's pick by typed id: only a whole number naming a row adds the skill, as an
// offer's pick does (counted, recorded, grouped, applied); any other text is the tip alone.
TEST(SkillPicks, DebugPickAddsAKnownIdAndShowsTheTipForAnyOtherText) {
  ::Testing::LoadGameTexts();  // the tips are the skills' own texts
  Testing::FlowRig flow;
  flow.Start();
  auto steps = MakeSkill({.id = 7, .type = 1, .params = {5}});
  std::vector<std::string> tips;
  // Only the flow and the tip callback are set, which is enough for the type 1 skill used here; a
  // skill that acts on heroes or the board would need those targets too.
  SkillTargets targets;
  targets.flow = &flow.flow;
  targets.showTips = [&](const std::string& text) { tips.push_back(text); };
  SkillControl control(targets);
  XorShiftRandom random;
  SkillManager skills(random);
  SkillPoolSources s;
  s.common = {steps};
  skills.Init(s, 5, [] { return 1; }, &control);
  const auto find = [&](int id) -> const SkillData* { return id == 7 ? steps.get() : nullptr; };
  // Both this callback and the control's write to the same list, so its content after a call tells
  // which of the two spoke.
  const auto tip = [&](const std::string& text) { tips.push_back(text); };
  const int before = flow.flow.CurStep();

  struct Case {
    const char* text;
    bool added;
  };
  // "7x" and " 7" would pass a lenient parse as 7, so they show that the whole text has to be a
  // number. The accepted "7" comes last, and the checks after the loop then see exactly one pick.
  for (const Case c : {Case{"abc", false}, {"99", false}, {"7x", false}, {" 7", false}, {"", false}, {"7", true}}) {
    tips.clear();
    EXPECT_EQ(skills.GMSkill(c.text, find, tip), c.added) << '"' << c.text << '"';
    const std::vector<std::string> missing{std::string(c.text) + "技能不存在"};
    EXPECT_EQ(tips == missing, !c.added) << '"' << c.text << '"';  // a pick shows its own tip instead
  }
  EXPECT_EQ(skills.SaveSkillID(), std::vector<int>{7});
  EXPECT_EQ(skills.HaveSkill().at(7), 1);
  EXPECT_EQ(skills.PauseSkillKey(), std::vector<std::string>{"1_Ordinary"});
  EXPECT_EQ(flow.flow.CurStep(), before + 5);
  EXPECT_EQ(flow.flow.PendingOffers(), 0u) << "no offer is opened for it";
}

// A resumed battle: the picks come back in order; steps, rows, heals and levels are in the
// save already, lasting bonuses are applied again, and no tip is shown.
TEST(SkillPicks, ReplayRestoresLastingEffectsOnlyAndShowsNoTips) {
  ::Testing::LoadGameTexts();  // the tips are the skills' own texts
  Testing::FlowRig flow;
  flow.Start();
  HeroManager heroes;
  heroes.Init({});
  int tips = 0;
  SkillTargets targets;
  targets.flow = &flow.flow;
  targets.heroes = &heroes;
  targets.board = &flow.board;
  // The tip callback needs the manager, which is built only after the control that takes the
  // callback. The pointer bridges that order and must be set before the first pick.
  SkillManager* manager = nullptr;
  // Tips raised during the replay are not counted, so the zero checked below rests on IsRecovering
  // being true for the whole of Replay.
  targets.showTips = [&](const std::string&) { tips += manager->IsRecovering() ? 0 : 1; };
  SkillControl control(targets);
  SkillPoolSources s;
  auto steps = MakeSkill({.id = 1, .type = 1, .params = {5}});
  auto attack = MakeSkill({.id = 2, .type = 3, .params = {0.2f}});
  auto noHarm = MakeSkill({.id = 3, .type = 17, .params = {40}});
  auto maxHp = MakeSkill({.id = 4, .type = 10, .params = {200}});
  s.common = {steps, attack, noHarm, maxHp};
  XorShiftRandom random;
  SkillManager skills(random);
  manager = &skills;
  skills.Init(s, 5, [] { return 3; }, &control, &heroes);
  const int stepsBefore = flow.flow.CurStep();
  const int maxHpBefore = flow.flow.MaxHp();
  // Id 99 has no row, so the lookup returns null; the replay must pass over it, go on with 3 and
  // 4, and leave it out of the recorded ids.
  skills.Replay({1, 2, 99, 3, 4}, [&](int id) -> const SkillData* {
    for (const auto& x : s.common)
      if (x->SkillID == id) return x.get();
    return nullptr;
  });
  EXPECT_FALSE(skills.IsRecovering());
  EXPECT_EQ(flow.flow.CurStep(), stepsBefore);
  EXPECT_EQ(flow.flow.MaxHp(), maxHpBefore);
  EXPECT_FLOAT_EQ(heroes.allAttackUp, 0.2f);
  EXPECT_EQ(flow.flow.recoverHpNoHarm, 40);
  EXPECT_EQ(tips, 0);
  EXPECT_EQ(skills.SaveSkillID(), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(flow.flow.PendingOffers(), 0u);
  // An ordinary pick after the replay must work in full again: the same steps skill that was held
  // back now adds its 5 steps and shows its tip.
  skills.AddSkill(*steps, false);
  EXPECT_EQ(flow.flow.CurStep(), stepsBefore + 5);
  EXPECT_EQ(tips, 1);
}

}  // namespace
}  // namespace Game
