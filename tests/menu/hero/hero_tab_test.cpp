// The hero tab through the real input routing: its sections and orders, the swap into a full
// set of slots, the drag out of a slot, the summon and the unlock of a locked hero.
#include <ostream>

#include "client/modules/HeroRules.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "menu/hero/HeroInfoDialog.h"
#include "menu/hero/HeroPopups.h"
#include "framework/localization/LString.h"
#include "framework/localization/Localization.h"
#include "framework/localization/LocalizedDict.h"
#include "tests/engine/support/ScreenLayout.h"
#include "tests/menu/hero/HeroTabFixture.h"

namespace Framework {
// The language's name in the cases' descriptions.
static void PrintTo(LanguageEnum lang, std::ostream* out) { *out << LanguageName(lang); }
}  // namespace Framework

namespace GameClient::Testing {
namespace {

std::vector<int> Ids(const std::vector<HeroCard*>& cards) {
  std::vector<int> ids;
  for (const HeroCard* card : cards) ids.push_back(card->HeroID());
  return ids;
}

TEST_F(HeroTabTest, TheTabShowsTheSlotsThenUsableThenCollectingThenLockedHeroes) {
  OpenHeroTab(kCollection, true);
  for (int slot = 0; slot < 4; ++slot) {
    HeroCard* card = Card(200001 + slot);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->BattleOrderIndex(), slot);
    EXPECT_FLOAT_EQ(card->InitScale(), 1.0f);
  }
  EXPECT_EQ(Ids(View().DisplayedUnlockCards()), (std::vector<int>{200005, 200006, 200007}));
  EXPECT_EQ(Ids(View().LockCards()), (std::vector<int>{200009, 200010, 200008}));
  EXPECT_FLOAT_EQ(Card(200005)->InitScale(), HeroCard::kRestScale);
  EXPECT_TRUE(Card(200006)->IsCanSummon());
  EXPECT_FALSE(Card(200007)->IsCanSummon());
  EXPECT_TRUE(Card(200005)->IsCanLevelUp());
  EXPECT_EQ(View().ShownDividingLines(), 0);
  Screenshot("hero_tab");
}

// The level-up button of a card says what it costs: the gold icon, then the amount beside it,
// the longest amounts still on one line clear of the icon.
TEST_F(HeroTabTest, TheLevelUpButtonShowsItsGoldCostWithTheGoldIcon) {
  OpenHeroTab(kCollection, true);
  ASSERT_TRUE(Tap(200005));
  Frames(10);
  UI::Testing::ScreenDriver card(Card(200005)->gameObject());
  ASSERT_TRUE(card.Find("Buttons/ObjLevelUp")->ActiveInHierarchy());
  Engine::GameObject* icon = card.Find("Buttons/ObjLevelUp/ImgGold");
  ASSERT_NE(icon, nullptr);
  EXPECT_TRUE(icon->ActiveInHierarchy());
  EXPECT_EQ(icon->GetComponent<UI::Image>()->sprite->name, "Gold");
  auto* cost = card.Find("Buttons/ObjLevelUp/TxtLevelUpCostGold")->GetComponent<UI::Text>();
  EXPECT_EQ(cost->text, "500");
  Screenshot("hero_level_up_button");
  for (const char* amount : {"500", "16.5K", "150K"}) {
    cost->text = amount;
    Frames(1);
    UI::UISystem::Get().UpdateLayout();
    const Engine::Rect box = cost->rectTransform().WorldRect();
    EXPECT_GE(box.x, icon->GetComponent<UI::RectTransform>()->WorldRect().x +
                         icon->GetComponent<UI::RectTransform>()->WorldRect().w)
        << "the amount starts right of the icon";
    EXPECT_LE(cost->PreferredWidth(), cost->rectTransform().Size().x) << amount;  // the card's own units
    EXPECT_GE(cost->fontSize, 20) << amount;
  }
}

TEST_F(HeroTabTest, UseWithFourSlotsTakenShakesTheSlotsAndTheTappedSlotSwapsIn) {
  OpenHeroTab();
  ASSERT_TRUE(Tap(200005));
  EXPECT_TRUE(Card(200005)->IsShowBtn());
  ASSERT_TRUE(TapButton(200005, "ObjUse"));
  EXPECT_EQ(View().SelectedCard(), Card(200005));
  for (HeroCard* battle : View().BattleCards()) EXPECT_TRUE(battle->IsShaking());
  Frames(2);
  ASSERT_TRUE(Tap(200003));  // slot 2
  EXPECT_EQ(Slot(200005), 2);
  EXPECT_EQ(Slot(200003), -1);
  EXPECT_EQ(Hero(200005).State, HeroState::Battle);
  EXPECT_EQ(Hero(200003).State, HeroState::CanUse);
  EXPECT_EQ(View().SelectedCard(), nullptr);
  for (HeroCard* battle : View().BattleCards()) EXPECT_FALSE(battle->IsShaking());
  EXPECT_EQ(Ids(View().DisplayedUnlockCards()), (std::vector<int>{200003, 200006, 200007}));
  Frames(2);  // the client writes at the end of the frame
  const Framework::JObject saved = Framework::JObject::OptParse(store->files["SaveData"]);
  EXPECT_EQ(saved["ModGame"]["BattleHero"]["2"].OptInt(0), 200005);
}

TEST_F(HeroTabTest, TappingAnotherUnlockedCardEndsTheSelectionWithoutASwap) {
  OpenHeroTab();
  Hero(200006).State = HeroState::CanUse;
  View().RefreshUnlockHero();
  ASSERT_TRUE(Tap(200005));
  ASSERT_TRUE(TapButton(200005, "ObjUse"));
  ASSERT_EQ(View().SelectedCard(), Card(200005));
  ASSERT_TRUE(Tap(200006));  // the same group: the selection ends and this card opens its row
  EXPECT_EQ(View().SelectedCard(), nullptr);
  EXPECT_EQ(Slot(200005), -1);
  EXPECT_EQ(Slot(200006), -1);
  EXPECT_TRUE(Card(200006)->IsShowBtn());
  for (HeroCard* battle : View().BattleCards()) EXPECT_FALSE(battle->IsShaking());
}

TEST_F(HeroTabTest, ADragDownPastTheThresholdTakesAHeroOutAndAShorterOneSnapsBack) {
  OpenHeroTab();
  HeroCard* second = Card(200002);
  ASSERT_TRUE(UI::Testing::ScreenDriver::Drag(second->gameObject(), {0, HeroCard::kRemoveDragDown - 1}));
  EXPECT_EQ(Slot(200002), 1);
  Frames(1);
  auto* rect = second->gameObject()->GetComponent<UI::RectTransform>();
  EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 0.0f);

  ASSERT_TRUE(UI::Testing::ScreenDriver::Drag(second->gameObject(), {0, HeroCard::kRemoveDragDown + 1}));
  EXPECT_EQ(Slot(200002), -1);
  EXPECT_EQ(Hero(200002).State, HeroState::CanUse);
  EXPECT_EQ(second->BattleOrderIndex(), -1);
  EXPECT_FLOAT_EQ(second->InitScale(), HeroCard::kRestScale);
  EXPECT_EQ(Game().BattleHeroData.size(), 3u);

  // The freed slot is the one the next hero takes.
  Frames(2);
  ASSERT_TRUE(Tap(200005));
  ASSERT_TRUE(TapButton(200005, "ObjUse"));
  EXPECT_EQ(Slot(200005), 1);
  EXPECT_EQ(Card(200005)->BattleOrderIndex(), 1);
}

TEST_F(HeroTabTest, ACollectingCardSummonsWithItsPiecesAndOpensTheDetailWithout) {
  OpenHeroTab(kCollection, true);
  ASSERT_TRUE(Tap(200007));  // 2 of 5 pieces
  EXPECT_EQ(Hero(200007).State, HeroState::UnLock);
  EXPECT_EQ(Hero(200007).PuzzleCount(), 2);
  ASSERT_NE(TopScreen(), nullptr);
  EXPECT_NE(TopScreen()->GetComponent<HeroInfoDialog>(), nullptr);
  UI::UIMod<ModMenu>::Ins()->Back(true);
  Frames(30);

  ASSERT_TRUE(Tap(200006));  // 5 of 5
  EXPECT_EQ(Hero(200006).State, HeroState::CanUse);
  EXPECT_EQ(Hero(200006).PuzzleCount(), 0);
  auto* summoned = TopScreen() ? TopScreen()->GetComponent<HeroSummonDialog>() : nullptr;
  ASSERT_NE(summoned, nullptr);
  EXPECT_EQ(summoned->HeroID(), 200006);
  EXPECT_EQ(Ids(View().DisplayedUnlockCards()), (std::vector<int>{200005, 200006, 200007}));
  EXPECT_TRUE(Card(200006)->IsShowBtn());  // its use button is offered at once
  Frames(30);
  Screenshot("hero_summon");
}

TEST_F(HeroTabTest, AHeroUnlockedByItsFirstPiecesMovesToTheUnlockedSection) {
  OpenHeroTab();
  Hero(200009).SetPuzzleCount(1);  // a locked hero's first piece unlocks it
  EXPECT_EQ(Hero(200009).State, HeroState::UnLock);
  EXPECT_EQ(Ids(View().LockCards()), (std::vector<int>{200010, 200008}));
  EXPECT_EQ(Ids(View().DisplayedUnlockCards()), (std::vector<int>{200005, 200006, 200007, 200009}));
  Hero(200010).SetPuzzleCount(1);  // five unlocked cards: two rows, one line between them
  EXPECT_EQ(View().ShownDividingLines(), 1);
}

}  // namespace
}  // namespace GameClient::Testing

namespace GameClient::Testing {
namespace {

TEST_F(HeroTabTest, TheUnlockedSectionAppearsWithItsFirstHeroAndTheLockedOneGoesWithItsLast) {
  OpenHeroTab(R"({"ModGame": {"GuideIDs": [1, 9, 10, 11, 12]}})");  // four battle heroes, six locked ones
  Engine::GameObject* unlocked = Home().Find("Main/HeroView/Scroll/Viewport/Content/ObjHeroUnlock");
  Engine::GameObject* locked = Home().Find("Main/HeroView/Scroll/Viewport/Content/ObjHeroLock");
  ASSERT_TRUE(unlocked && locked);
  EXPECT_FALSE(unlocked->ActiveSelf());
  EXPECT_EQ(View().ShownDividingLines(), 0);
  Hero(200005).SetPuzzleCount(1);
  EXPECT_TRUE(unlocked->ActiveSelf());
  for (int id = 200006; id <= 200010; ++id) {
    EXPECT_TRUE(locked->ActiveSelf()) << id;
    Hero(id).SetPuzzleCount(1);
  }
  EXPECT_FALSE(locked->ActiveSelf());
  EXPECT_TRUE(View().LockCards().empty());
  EXPECT_EQ(View().ShownDividingLines(), 1);  // six unlocked cards: two rows
}

}  // namespace
}  // namespace GameClient::Testing

namespace GameClient::Testing {
namespace {

// The tab in each language: the collection scrolls over one sky (no horizon of the home page
// across the cards) and a locked card's goal sits inside its inner panel, whole.
class HeroTabLayoutTest : public HeroTabTest, public ::testing::WithParamInterface<Framework::LanguageEnum> {};

TEST_P(HeroTabLayoutTest, TheCollectionScrollsOverOneSkyAndLockedGoalsFitTheirCards) {
  Framework::Localization::SetLanguage(GetParam());
  Framework::LocalizedDict::Instance().UnLoad();
  Framework::LString::Load_ScriptText();
  OpenHeroTab();
  Frames(2);
  Engine::GameObject* viewport = View().gameObject()->Find("Scroll/Viewport");
  ASSERT_NE(viewport, nullptr);
  EXPECT_EQ(UI::Testing::SeamsBehind(MainBoard::Ins()->gameObject(), viewport), "");
  constexpr float kFrame = 24;  // the card's frame around its inner panel
  ASSERT_FALSE(View().LockCards().empty());
  for (HeroCard* card : View().LockCards()) {
    auto* goal = card->gameObject()->Find("ObjLock/TxtUnlockGoal")->GetComponent<UI::Text>();
    SCOPED_TRACE(goal->text);
    Engine::Rect inner = card->gameObject()->GetComponent<UI::RectTransform>()->WorldRect();
    inner = {inner.x + kFrame, inner.y + kFrame, inner.w - 2 * kFrame, inner.h - 2 * kFrame};
    EXPECT_TRUE(UI::Testing::Holds(inner, UI::Testing::InkRect(*goal)));
    Engine::TextStyle style;
    style.pixelSize = goal->fontSize;
    style.bold = goal->bold;
    style.wrapWidth = static_cast<int>(goal->rectTransform().Size().x);
    EXPECT_LE(Engine::MeasureText(goal->text, style).height, goal->rectTransform().Size().y);
  }
  Framework::Localization::SetLanguage(Framework::LanguageEnum::en);
  Framework::LocalizedDict::Instance().UnLoad();
  Framework::LString::Load_ScriptText();
}

INSTANTIATE_TEST_SUITE_P(Languages, HeroTabLayoutTest,
                         ::testing::Values(Framework::LanguageEnum::en, Framework::LanguageEnum::zh,
                                           Framework::LanguageEnum::zht),
                         [](const auto& info) { return std::string(Framework::LanguageName(info.param)); });

}  // namespace
}  // namespace GameClient::Testing
