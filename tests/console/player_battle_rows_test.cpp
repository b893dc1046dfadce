// The player window's battle rows over a real battle page: a skill added by its typed id, and
// a fixed damage for every hero hit typed into its field.
#include <gtest/gtest.h>

#include "battle/page/GameBoard.h"
#include "battle/page/GameManager.h"
#include "console/ClientGUI.h"
#include "console/ConsoleWindows.h"
#include "console/GMMenu.h"
#include "engine/ui/Text.h"
#include "units/heroes/BaseHero.h"
#include "units/monsters/MonsterBlock.h"
#include "tests/battle/dialogs/BattleDialogFixture.h"

namespace Console {
namespace {

using Game::GameBoard;
using Game::GameManager;

constexpr int kStepsSkill = 100030;  // five more steps
constexpr int kSlime = 301001;

// A hero hit in which only the strength varies; hero and attribute stay fixed, so damage can be
// compared between hits.
struct Hit : Game::IHarm {
  float strength = 0;
  int heroID() const override { return 200001; }
  GameClient::AttackAttribute harmAttribute() const override { return GameClient::AttackAttribute::Fire; }
  float attack() const override { return strength; }
};

// Runs a menu and GUI of its own over a started battle. Nothing steps them automatically, so the
// tests call their frames themselves.
class PlayerBattleRowsTest : public Game::Testing::BattleDialogTest {
 protected:
  void SetUp() override {
    BattleDialogTest::SetUp();
    StartBattle();
    gui.AdjustScreen({1600, 900});
    player = menu.Find<GMPlayer>();
  }
  // The console open on the player window.
  void OpenPlayer() {
    // The GUI frame finishes any pending hide, then a menu frame without input drops the old
    // choice. Toggle would close a menu that is already open, hence the check.
    gui.Frame();
    menu.Frame(false, false, 0);  // a closed console forgets its window
    if (!gui.IsWindowOpen(menu)) menu.Toggle();
    menu.Choose(0);
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(gui.IsWindowOpen(*player));
  }
  std::string Tip() {
    return GameBoard::Ins()->gameObject()->Find("Battle/Tips/TxtTips")->GetComponent<UI::Text>()->text;
  }
  // The damage a fresh slime takes from one hit of `strength`.
  int HarmOf(float strength) {
    GameManager& battle = *GameManager::Ins();
    battle.Monsters().CallMonster(kSlime, 5, 2, 0);
    // Guards the back() below. ASSERT cannot be used in a function that returns a value, so the
    // failure is added by hand.
    if (battle.Monsters().CurMonsters().empty()) {
      ADD_FAILURE() << "no slime was called";
      return -1;
    }
    // The slime just called is the last in the list; slimes from earlier calls may still stand
    // before it.
    Game::MonsterBlock& slime = *battle.Monsters().CurMonsters().back();
    const int hp = slime.Hp();
    Hit hit;
    hit.strength = strength;
    slime.LoseLife(hit, 1);
    return hp - slime.Hp();
  }
  ClientGUI gui;
  GMMenu menu{gui};
  GMPlayer* player = nullptr;
};

TEST_F(PlayerBattleRowsTest, AddingASkillByIdAppliesItAsAPickAndHidesTheConsole) {
  GameManager& battle = *GameManager::Ins();
  OpenPlayer();
  player->textSkillID = "";
  EXPECT_FALSE(player->AddSkill()) << "an empty text tries nothing";
  EXPECT_TRUE(gui.IsWindowOpen(menu));

  // Steps and offers are read before the skill is added, so the checks see only its effect.
  const int steps = battle.Flow().CurStep();
  const size_t offers = battle.Flow().PendingOffers();
  player->textSkillID = std::to_string(kStepsSkill);
  ASSERT_TRUE(player->AddSkill());
  EXPECT_EQ(battle.Flow().CurStep(), steps + 5);
  EXPECT_EQ(battle.Skills().SaveSkillID().back(), kStepsSkill) << "kept for the battle save";
  EXPECT_EQ(battle.Flow().PendingOffers(), offers) << "no offer for a typed skill";
  EXPECT_FALSE(gui.IsWindowOpen(menu));
  gui.Frame();
  EXPECT_FALSE(gui.ShowGUI);
  EXPECT_TRUE(gui.OpenWindows().empty()) << "the whole console hides";

  // Neither text names a skill, yet AddSkill returns true: it shows a tip, records no pick and
  // closes the menu, so each round has to open the console again.
  for (const char* text : {"abc", "999999"}) {
    OpenPlayer();
    player->textSkillID = text;
    const size_t picks = battle.Skills().SaveSkillID().size();
    ASSERT_TRUE(player->AddSkill());
    EXPECT_EQ(Tip(), std::string(text) + "技能不存在");
    EXPECT_EQ(battle.Skills().SaveSkillID().size(), picks);
    EXPECT_FALSE(gui.IsWindowOpen(menu));
    gui.Frame();
  }
}

TEST_F(PlayerBattleRowsTest, TheDamageFieldFixesEveryHeroHitFromOne) {
  GameManager& battle = *GameManager::Ins();
  ASSERT_TRUE(menu.Find<GMGame>()->SkipStepPhase());  // the fight: monsters on the field
  // The limit of 600 frames makes a fight that never starts fail the check below instead of
  // looping forever.
  for (int i = 0; i < 600 && !battle.Flow().IsFighting(); ++i) Frames(1);  // the board makes way
  ASSERT_TRUE(battle.Flow().IsFighting());
  // Measured before any damage is fixed; it is what a hit must do again whenever the field is off.
  const int plain = HarmOf(7);
  ASSERT_GT(plain, 0);
  struct Case {
    const char* text;
    int minDamage;
  };
  // Only whole numbers count: "abc", "" and "2.5" set 0 and do not keep the value before them.
  // "-3" is stored as typed, but being below 1 it leaves the plain damage.
  for (const Case c : {Case{"5", 5}, {"abc", 0}, {"", 0}, {"-3", -3}, {"2.5", 0}, {"1", 1}}) {
    player->SetMinDamage(c.text);
    EXPECT_EQ(battle.Flow().minDamage, c.minDamage) << '"' << c.text << '"';
    const int expected = c.minDamage >= 1 ? c.minDamage : plain;  // below 1: off
    EXPECT_EQ(HarmOf(7), expected) << '"' << c.text << '"';
  }
  player->SetMinDamage("5");
  // Despite the name minDamage the value is no lower bound: a hit of 1e9 is cut down to 5, just as
  // one of 0.01 is raised to it.
  EXPECT_EQ(HarmOf(1e9f), 5) << "a hit of any strength";
  EXPECT_EQ(HarmOf(0.01f), 5);
}

}  // namespace
}  // namespace Console
