// The hero detail and its level-up through the real input routing, the level-up result, the
// unlock notice, and the card and detail formats.
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "client/ui/heroes/HeroCardFace.h"
#include "menu/hero/HeroInfoDialog.h"
#include "menu/hero/HeroLevelUpDialog.h"
#include "menu/hero/HeroPopups.h"
#include "menu/home/MainBoard.h"
#include "menu/home/MainView.h"
#include "menu/shop/ui/ShopDialogs.h"
#include "menu/shop/ui/ShopView.h"
#include "tests/client/modules/GameClientFixture.h"
#include "tests/menu/hero/HeroTabFixture.h"

namespace GameClient::Testing {
namespace {

// The helpers work on the live client, cards and screens that OpenHeroTab builds, so a test has to
// call it before using them.
class HeroDetailTest : public HeroTabTest {
 protected:
  // Opens the detail of a usable hero from its card's row (level up when offered, else info).
  HeroInfoDialog* OpenDetail(int heroID) {
    HeroCard* card = Card(heroID);
    // The buttons sit in a row that a tap on the card opens, so the tap is skipped when the row is
    // already showing. A click that does not land gives nullptr, which the callers stop on with
    // ASSERT_NE.
    if (!card->IsShowBtn() && !Tap(heroID)) return nullptr;
    if (!TapButton(heroID, card->IsCanLevelUp() ? "ObjLevelUp" : "ObjInfo")) return nullptr;
    Frames(30);  // pops in
    // The dialog is looked up on whatever screen is on top, so nullptr can also mean that a
    // different screen opened.
    return TopScreen() ? TopScreen()->GetComponent<HeroInfoDialog>() : nullptr;
  }
  // False for a path that does not exist as well as for a node hidden by itself or by a parent.
  bool Shown(HeroInfoDialog* dialog, const char* path) {
    Engine::GameObject* object = dialog->gameObject()->Find(path);
    return object && object->ActiveInHierarchy();
  }
  // Writes the amount straight into the bag. Where the card has to take the new amount into
  // account before it is tapped, the tests call RefreshInfo afterwards.
  void SetGold(int gold) { Client::Ins()->Bag->AcquireItemInfo(ItemType::Gold)->SetAmount(gold); }
  // The shortage dialog is on top, offering gold or pieces.
  void ExpectShortage(bool goldMissing) {
    // A failed ASSERT leaves this helper but not the calling test, which goes on with its next
    // line.
    Engine::GameObject* top = TopScreen();
    ASSERT_TRUE(top && top->GetComponent<ResourceLackDialog>()) << "no shortage dialog";
    Engine::GameObject* gold = UI::Testing::ScreenDriver(top).Find("ObjImgGold");
    ASSERT_NE(gold, nullptr);
    // The gold picture tells the two forms of the dialog apart: switched on when gold is missing,
    // off when pieces are. ActiveSelf reads the node's own flag, whatever the state of its
    // parents.
    EXPECT_EQ(gold->ActiveSelf(), goldMissing);
  }
};

TEST_F(HeroDetailTest, EnoughGoldAndPiecesLevelTheHeroUpAndShowTheResult) {
  // Drawing is switched on because Screenshot below needs the headless window.
  OpenHeroTab(kCollection, true);
  HeroInfoDialog* dialog = OpenDetail(200005);  // UnCommon level 3, 5 pieces, 500 gold
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->GoldCost(), 500);
  EXPECT_EQ(dialog->PuzzleCost(), 5);
  ASSERT_TRUE(Shown(dialog, "Content/RectContent2/ObjBtnCanUp"));
  EXPECT_FALSE(Shown(dialog, "Content/RectContent2/ObjBtn"));
  // Recording starts right before the press, so the list holds what this level-up raised: the gold
  // event first, with the 500 spent as its first argument, then the level-up event.
  EventRecorder events;
  events.Watch(TaskEvents::EventOnHeroLevelUp, "levelUp");
  events.Watch(TaskEvents::EventOnConsumeGold, "gold");
  ASSERT_TRUE(Screen(dialog->gameObject()).Click("Content/RectContent2/ObjBtnCanUp"));
  EXPECT_EQ(events.calls, (std::vector<std::string>{"gold", "levelUp"}));
  EXPECT_EQ(events.firstArgs.front(), 500);
  EXPECT_EQ(Hero(200005).Level(), 4);
  EXPECT_EQ(Hero(200005).PuzzleCount(), 0);
  EXPECT_EQ(Gold(), 0);
  Frames(40);
  auto* result = TopScreen() ? TopScreen()->GetComponent<HeroLevelUpDialog>() : nullptr;
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->HeroID(), 200005);
  EXPECT_EQ(result->ShownSkill(), -1);  // level 4 unlocks no skill
  Screenshot("hero_levelup");
  // The card redraws: its next level needs 1000 gold and 10 pieces.
  EXPECT_EQ(Card(200005)->LevelUpGold(), 1000);
  EXPECT_EQ(Card(200005)->LevelUpPuzzle(), 10);
  EXPECT_FALSE(Card(200005)->IsCanLevelUp());
}

TEST_F(HeroDetailTest, ALevelThatUnlocksASkillShowsThatSkillOnTheResult) {
  OpenHeroTab();
  Hero(200005).SetLevel(8);
  Hero(200005).SetPuzzleCount(200);
  SetGold(16500);  // UnCommon 8 -> 9: 16500 gold, 200 pieces
  // Level, pieces and gold were changed behind the card's back. It must be refreshed before
  // OpenDetail asks it whether a level-up is offered.
  Card(200005)->RefreshInfo();
  HeroInfoDialog* dialog = OpenDetail(200005);
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(Screen(dialog->gameObject()).Click("Content/RectContent2/ObjBtnCanUp"));
  Frames(40);
  auto* result = TopScreen() ? TopScreen()->GetComponent<HeroLevelUpDialog>() : nullptr;
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(Hero(200005).Level(), 9);
  // The index counts from 0: the skills unlock at levels 1, 3, 5, 7 and 9, so level 9 gives index
  // 4.
  EXPECT_EQ(result->ShownSkill(), 4);  // the fifth skill unlocks at level 9
  EXPECT_TRUE(Screen(result->gameObject()).Find("Content/RectContent/ObjSkill")->ActiveInHierarchy());
}

TEST_F(HeroDetailTest, AShortageOfEitherRefusesNamesWhatIsMissingAndSpendsNothing) {
  struct Case {
    const char* what;
    int gold, pieces;
    bool goldMissing;  // what the shortage dialog offers
  };
  // The level-up costs 500 gold and 5 pieces, so the first two cases each miss by exactly one.
  // When both are short, the dialog is expected to name gold.
  const Case cases[] = {{"gold short", 499, 5, true}, {"pieces short", 1000, 4, false}, {"both short", 10, 0, true}};
  OpenHeroTab();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetGold(c.gold);
    Hero(200005).SetPuzzleCount(c.pieces);
    Card(200005)->RefreshInfo();
    // An earlier round may have left the button row open; closing it lets each round start with
    // the same tap on the card.
    Card(200005)->HideBtn();
    HeroInfoDialog* dialog = OpenDetail(200005);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(Shown(dialog, "Content/RectContent2/ObjBtnCanUp"));
    ASSERT_TRUE(Screen(dialog->gameObject()).Click("Content/RectContent2/ObjBtn"));
    ExpectShortage(c.goldMissing);
    EXPECT_EQ(Hero(200005).Level(), 3);
    EXPECT_EQ(Hero(200005).PuzzleCount(), c.pieces);
    EXPECT_EQ(Gold(), c.gold);
    // Leaves the dialogs of this round and waits, so that the next round can tap the card on the
    // home page again.
    UI::UIMod<ModMenu>::Ins()->BackTo(MainBoard::Group, true);
    Frames(40);
  }
}

TEST_F(HeroDetailTest, GoldThatGoesWhileTheDetailIsOpenIsCheckedAgainAtThePress) {
  OpenHeroTab();
  HeroInfoDialog* dialog = OpenDetail(200005);
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(Shown(dialog, "Content/RectContent2/ObjBtnCanUp"));
  SetGold(100);  // spent elsewhere while the enabled button is up
  // The click still lands because the button stays up after the gold has dropped. The refusal must
  // therefore come from a check made at the press, and it has to happen before anything is taken:
  // level 3, 5 pieces and 100 gold all remain.
  ASSERT_TRUE(Screen(dialog->gameObject()).Click("Content/RectContent2/ObjBtnCanUp"));
  EXPECT_EQ(Hero(200005).Level(), 3);
  EXPECT_EQ(Hero(200005).PuzzleCount(), 5);
  EXPECT_EQ(Gold(), 100);
  ExpectShortage(true);
}

// A level-up refused for gold leads through the shortage dialog's shop button to the gold packs,
// in sight on the shop's basic page.
TEST_F(HeroDetailTest, TheShortageDialogsShopButtonLandsOnTheGoldPacks) {
  OpenHeroTab();
  HeroInfoDialog* dialog = OpenDetail(200005);
  ASSERT_NE(dialog, nullptr);
  SetGold(100);
  ASSERT_TRUE(Screen(dialog->gameObject()).Click("Content/RectContent2/ObjBtnCanUp"));
  ExpectShortage(true);
  Frames(30);  // pops in
  ASSERT_TRUE(Screen(TopScreen()).Click("BtnShop"));
  Frames(10);
  // With the main board on top, both the shortage dialog and the detail below it are gone.
  EXPECT_EQ(TopScreen(), MainBoard::Ins()->gameObject());
  EXPECT_EQ(MainBoard::Ins()->SelectedTab(), 0);
  ASSERT_NE(ShopView::Ins(), nullptr);
  UI::Testing::ScreenDriver shop(ShopView::Ins()->gameObject());
  for (int cell = 0; cell < 3; ++cell) {
    // The packs sit in a scrolling list, so it is not enough that the buttons exist: they must be
    // reachable without the test scrolling to them.
    EXPECT_TRUE(UI::Testing::ScreenDriver::Reachable(
        shop.Find("BasicGoods/SRBasicGoods/Viewport/Content/Gold/Gold" + std::to_string(cell) + "/Btn")))
        << "gold pack " << cell << " in sight";
  }
}

TEST_F(HeroDetailTest, TheSkillsOfALevelledHeroShowWhichAreUnlockedAndTheirLevels) {
  OpenHeroTab(kCollection, true);
  Hero(200005).SetLevel(7);
  Card(200005)->RefreshInfo();
  HeroInfoDialog* dialog = OpenDetail(200005);
  ASSERT_NE(dialog, nullptr);
  for (int i = 0; i < 7; ++i) {
    ASSERT_NE(dialog->SkillEntry(i), nullptr) << i;
    // At level 7 the skills with unlock levels 1, 3, 5 and 7 are open, which are the indexes 0 to
    // 3.
    EXPECT_EQ(dialog->IsSkillUnlocked(i), i < 4) << "skill " << i << " unlocks at " << HeroCardFace::SkillUnlockLevel(i);
  }
  UI::Testing::ScreenDriver screen(dialog->gameObject());
  // Skill 5 needs level 12 and is still locked at level 7, so its tip carries the level line.
  // Skill 2, pressed further down while the tip is open, unlocked at level 5 and leaves that line
  // empty.
  ASSERT_TRUE(UI::Testing::ScreenDriver::Click(dialog->SkillEntry(5)));
  EXPECT_TRUE(dialog->IsTipShown());
  EXPECT_EQ(dialog->TipLevelLine(), "Unlocks at Lv.12");
  Screenshot("hero_detail");
  ASSERT_TRUE(UI::Testing::ScreenDriver::Click(dialog->SkillEntry(2)));
  EXPECT_EQ(dialog->TipLevelLine(), "");
  ASSERT_TRUE(screen.Click("Content/TransHeroCard"));  // a press beside the skills closes the tip
  EXPECT_FALSE(dialog->IsTipShown());
}

TEST_F(HeroDetailTest, ALockedHerosDetailHasNoButtonAndItsTipsAlwaysNameTheLevel) {
  OpenHeroTab();
  // For a locked hero the tap on the card opens the detail directly, without the button row that
  // OpenDetail goes through, so the dialog is fetched by hand.
  ASSERT_TRUE(Tap(200009));  // locked behind chapter 7
  Frames(30);
  auto* dialog = TopScreen() ? TopScreen()->GetComponent<HeroInfoDialog>() : nullptr;
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(Shown(dialog, "Content/RectContent2/ObjBtn"));
  EXPECT_FALSE(Shown(dialog, "Content/RectContent2/ObjBtnCanUp"));
  EXPECT_TRUE(Shown(dialog, "Content/RectContent2/TxtLockText"));
  ASSERT_TRUE(UI::Testing::ScreenDriver::Click(dialog->SkillEntry(0)));
  // Even the skill of level 1 names its level here, because the hero is not owned yet. For a
  // usable hero of level 1 or more that skill would count as unlocked.
  EXPECT_EQ(dialog->TipLevelLine(), "Unlocks at Lv.1");
}

TEST_F(HeroDetailTest, AtTheMaximumLevelTheDetailShowsTheCaptionAndNoButton) {
  OpenHeroTab();
  // Level 15 is the top, so there is no next cost to pay. Both forms of the button, enabled and
  // refused, have to give way to the caption.
  Hero(200005).SetLevel(15);
  Card(200005)->RefreshInfo();
  HeroInfoDialog* dialog = OpenDetail(200005);
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(Shown(dialog, "Content/RectContent2/TxtFull"));
  EXPECT_FALSE(Shown(dialog, "Content/RectContent2/ObjBtn"));
  EXPECT_FALSE(Shown(dialog, "Content/RectContent2/ObjBtnCanUp"));
}

TEST_F(HeroDetailTest, TheUnlockNoticeListsItsHeroesInOrderAndCallsBackOnceWhenClosed) {
  OpenHeroTab();
  int calls = 0;
  bool offStackAtCall = false;
  // The ids are out of numeric order and mix a locked, a battle and a summonable hero, so sorting
  // or filtering the list would fail the comparison below.
  const std::vector<const HeroData*> heroes = {Game().GetHeroData(200009), Game().GetHeroData(200001),
                                               Game().GetHeroData(200006)};
  HeroUnlockDialog* dialog = HeroUnlockDialog::Show(heroes, [&] {
    ++calls;
    // Recorded inside the callback, because the order matters: the notice must have left the top
    // of the screen stack before the callback runs. An empty stack counts as gone too.
    offStackAtCall = TopScreen() == nullptr || TopScreen()->GetComponent<HeroUnlockDialog>() == nullptr;
  });
  ASSERT_NE(dialog, nullptr);
  Frames(30);
  std::vector<int> ids;
  for (HeroUnlock* entry : dialog->Entries()) ids.push_back(entry->HeroID());
  EXPECT_EQ(ids, (std::vector<int>{200009, 200001, 200006}));
  ASSERT_TRUE(Screen(dialog->gameObject()).Click("Content/BtnClose"));
  // The wait lets the closing finish, and a second call arriving within it would show up in the
  // count.
  Frames(40);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(offStackAtCall);
}

TEST_F(HeroDetailTest, TheUnlockNoticeFitsItsListAboveTheButtonFromOneHeroToFive) {
  // Five is the most at once: every hero with a chapter goal, the goals passed together.
  OpenHeroTab(kCollection, true);
  const std::vector<int> goalHeroes = {200005, 200006, 200007, 200009, 200010};
  // Runs the same checks on the shortest and the longest list, since the layout has to adapt to
  // the number of rows.
  for (std::size_t count : {std::size_t{1}, goalHeroes.size()}) {
    std::vector<const HeroData*> heroes;
    for (std::size_t i = 0; i < count; ++i) heroes.push_back(Game().GetHeroData(goalHeroes[i]));
    HeroUnlockDialog* dialog = HeroUnlockDialog::Show(heroes, {});
    ASSERT_NE(dialog, nullptr);
    Frames(40);  // popped in
    if (count == goalHeroes.size()) Screenshot("hero_unlock_five");
    // Brings the layout up to date before the rectangles are read. In them y is the top edge and
    // grows downwards, so y + h is the bottom edge.
    UI::UISystem::Get().UpdateLayout();
    Engine::GameObject* content = dialog->gameObject()->Find("Content");
    const Engine::Rect panel = content->GetComponent<UI::RectTransform>()->WorldRect();
    const Engine::Rect button = content->Find("BtnClose")->GetComponent<UI::RectTransform>()->WorldRect();
    const std::vector<HeroUnlock*> entries = dialog->Entries();
    ASSERT_EQ(entries.size(), count);
    for (HeroUnlock* entry : entries) {
      const Engine::GameObject* detail = entry->gameObject()->Find("TxtHeroDetail");
      const Engine::Rect box = detail->GetComponent<UI::RectTransform>()->WorldRect();
      // The height the text needs when wrapped to the width of its box; more than box.h would mean
      // that it spills out.
      const float textHeight = detail->GetComponent<UI::Text>()->PreferredHeight(box.w);
      const Engine::Rect row = entry->gameObject()->GetComponent<UI::RectTransform>()->WorldRect();
      EXPECT_LE(textHeight, box.h) << entry->HeroID();  // the description stays in its row
      EXPECT_LE(box.y + box.h, row.y + row.h) << entry->HeroID();
      EXPECT_LE(row.y + row.h, button.y) << count << " heroes, " << entry->HeroID();
      EXPECT_GE(row.y, panel.y) << count << " heroes, " << entry->HeroID();
    }
    EXPECT_LE(button.y + button.h, panel.y + panel.h) << count << " heroes";
    const Engine::Rect screen = dialog->gameObject()->GetComponent<UI::RectTransform>()->WorldRect();
    // The panel grows with its rows, so it is also held against the dialog's full area, top and
    // bottom.
    EXPECT_GE(panel.y, screen.y) << count << " heroes";
    EXPECT_LE(panel.y + panel.h, screen.y + screen.h) << count << " heroes";
    ASSERT_TRUE(Screen(dialog->gameObject()).Click("Content/BtnClose"));
    Frames(40);
  }
}

TEST_F(HeroDetailTest, TheBattleTabShowsItsHeroesOnTheSharedCardAtTheirPictureRank) {
  // The Warrior at level 3 wears his rank-3 picture (a rank of (level + 1) / 2 would be 2).
  OpenHeroTab(R"({"ModGame": {"GuideIDs": [1, 9, 10, 11, 12], "HeroInfo": {
      "200002": {"State": 3, "Puzzle": 0, "Level": 3}}}})");
  ASSERT_TRUE(Home().Click("BottomMenu/BtnBattle"));
  Frames(2);
  for (int slot = 0; slot < 4; ++slot) {
    HeroCard* card = MainView::Ins()->BattleCard(slot);
    ASSERT_NE(card, nullptr) << slot;
    EXPECT_EQ(card->CardMode(), HeroCard::Mode::Main);
    // The four battle slots hold 200001 to 200004 in order, so slot 1 is the Warrior, 200002.
    EXPECT_EQ(card->HeroID(), 200001 + slot);
    EXPECT_TRUE(card->gameObject()->ActiveInHierarchy());
  }
  HeroCard* warrior = MainView::Ins()->BattleCard(1);
  const UI::Image* picture = warrior->gameObject()->Find("ImgHero")->GetComponent<UI::Image>();
  ASSERT_NE(picture->sprite, nullptr);
  // The sprite name joins the hero id and the picture rank, so this checks the picture drawn, and
  // the next line checks the rank it comes from.
  EXPECT_EQ(picture->sprite->name, "200002_3");
  EXPECT_EQ(Game().GetHeroEvolutionRank(*warrior->HeroData()), 3);
  EXPECT_EQ(warrior->gameObject()->Find("ObjCanUse/TxtLevel")->GetComponent<UI::Text>()->text, "LV.3");
  ASSERT_TRUE(Home().Click("Main/MainView/BattleHeroes/Hero1"));
  EXPECT_FALSE(warrior->IsShowBtn()) << "the battle tab's card opens no button row";
}

TEST_F(HeroDetailTest, ATapOnABattleHeroOfTheBattleTabOpensItsDetail) {
  OpenHeroTab();
  ASSERT_TRUE(Home().Click("BottomMenu/BtnBattle"));
  Frames(2);
  // The node names count from 0 like the slots: Hero1 is slot 1, which holds hero 200002.
  ASSERT_TRUE(Home().Click("Main/MainView/BattleHeroes/Hero1"));
  Frames(30);
  auto* dialog = TopScreen() ? TopScreen()->GetComponent<HeroInfoDialog>() : nullptr;
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->HeroID(), 200002);
  EXPECT_EQ(dialog->GoldCost(), 100);  // Common level 1 -> 2
  EXPECT_FALSE(Shown(dialog, "Content/RectContent2/ObjBtnCanUp"));  // 0 of 5 pieces
}

TEST(HeroFormats, DetailGoldSkillLevelsAndTheSkillOfEachLevelUp) {
  // Amounts from 1000 up are written in thousands, with a decimal where there is one: 16500
  // becomes 16.5k, 100000 becomes 100k without ".0", and 999 stays as it is.
  const std::pair<int, const char*> gold[] = {{1200, "1.2k"}, {999, "999"}, {100000, "100k"},
                                              {1500, "1.5k"}, {16500, "16.5k"}, {0, "0"}};
  for (const auto& [amount, text] : gold) EXPECT_EQ(HeroCardFace::GoldText(amount), text) << amount;
  const int unlockLevels[] = {1, 3, 5, 7, 9, 12, 15};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(HeroCardFace::SkillUnlockLevel(i), unlockLevels[i]);
  // The result page names the skill a new level unlocked: levels 3, 5, 7, 9, 12 and 15 only.
  for (int level = 2; level <= 15; ++level) {
    const int* at = std::find(std::begin(unlockLevels), std::end(unlockLevels), level);
    // The distance from the start of the table is the skill's index: level 9 is found at index 4,
    // while level 8 is not found and gives -1.
    const int expected = at == std::end(unlockLevels) ? -1 : static_cast<int>(at - unlockLevels);
    EXPECT_EQ(HeroLevelUpDialog::UnlockedSkillAt(level), expected) << "level " << level;
  }
}

}  // namespace
}  // namespace GameClient::Testing
