// The rewards popup's hero cards on the real home page: a hero below its top level with the
// pieces of its next level (the jumping upgrade mark) and one at level 15 ("MAX"), drawn in the
// three languages; in the scrolling grid the cards' glows show only inside the visible band; and
// continuing the popup redraws the home board's hero cards.
#include <gtest/gtest.h>

#include "client/modules/HeroInfo.h"
#include "client/modules/HeroRules.h"
#include "client/ui/rewards/RewardGetDialog.h"
#include "client/ui/rewards/RewardHeroPuzzleGet.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/localization/Localization.h"
#include "menu/hero/HeroCard.h"
#include "menu/hero/HeroView.h"
#include "menu/settings/LanguageSwitch.h"
#include "tests/menu/support/ShopScreensFixture.h"

namespace GameClient::Testing {
namespace {

using UI::Testing::ScreenDriver;

// Opens the rewards popup over a booted home page and reads what its hero cards show. A card mixes
// two sources: the amount comes from the reward, while level and progress come from the hero's
// stored state. Showing the popup grants nothing, so each test sets up the heroes it needs after
// BootShop and before RewardGetDialog::Show. Cards are then collected from the popup's object
// tree, and pressing Continue closes the popup or triggers the redraw under test.
constexpr int kReady = 200001;  // Common, a battle hero of a returning player
constexpr int kTop = 200002;

class RewardHeroCardTest : public ShopScreensFixture {
 protected:
  // The language is held statically and outlives the test, and the first test ends in zht. It is
  // put back before the base TearDown, while the fixture is still up.
  void TearDown() override {
    if (Framework::Localization::Language() != Framework::LanguageEnum::en) LanguageSwitch::Apply(Framework::LanguageEnum::en);
    ShopScreensFixture::TearDown();
  }
  // The result is dereferenced unchecked, so the id must belong to a hero of the booted game.
  HeroInfo& Hero(int id) { return *Game().GetHeroInfo(id); }
  static RewardPtr Pieces(int id, int num) { return std::make_shared<RewardHero>(RewardType::HeroPuzzle, num, id); }
  // Returns the cards in child order and skips children without the component, such as the gold
  // cell. An area that isn't found gives an empty list, which the callers' size checks then
  // report.
  std::vector<RewardHeroPuzzleGet*> Cards(RewardGetDialog* popup, const char* area) {
    std::vector<RewardHeroPuzzleGet*> cards;
    Engine::GameObject* parent = popup->gameObject()->Find(area);
    for (int i = 0; parent && i < parent->ChildCount(); ++i) {
      if (auto* card = parent->GetChild(i)->GetComponent<RewardHeroPuzzleGet>()) cards.push_back(card);
    }
    return cards;
  }
};

TEST_F(RewardHeroCardTest, AHeroWithItsNextLevelsPiecesJumpsAndATopLevelHeroShowsMax) {
  ASSERT_TRUE(StartApp());
  BootShop(BagSave(0, 0));
  Hero(kReady).SetLevel(3);
  // Read after SetLevel, because the cost is that of the step up from level 3. Two pieces more
  // than needed makes the hero ready: a cost of 10 would show as "12/10".
  const int need = HeroRules::NextLevelCost(Hero(kReady)).Puzzle;
  Hero(kReady).SetPuzzleCount(need + 2);
  Hero(kTop).State = HeroState::CanUse;
  Hero(kTop).SetLevel(15);
  // Plenty of pieces, so that a missing upgrade mark can only come from the level.
  Hero(kTop).SetPuzzleCount(500);
  const RewardList rewards = {std::make_shared<Reward>(RewardType::Gold, 300), Pieces(kReady, 5), Pieces(kTop, 8)};
  // The popup is opened anew after each switch and closed at the end of the pass, so no pass sees
  // cards built in another language.
  for (Framework::LanguageEnum lang : {Framework::LanguageEnum::en, Framework::LanguageEnum::zh, Framework::LanguageEnum::zht}) {
    LanguageSwitch::Apply(lang);
    RewardGetDialog* popup = RewardGetDialog::Show(rewards);
    ASSERT_NE(popup, nullptr);
    Frames(30);
    const auto cards = Cards(popup, "Content/Rows");
    ASSERT_EQ(cards.size(), 2u) << "one card per hero reward; the gold is a cell";
    RewardHeroPuzzleGet& ready = *cards[0];
    EXPECT_EQ(ready.TxtLevel->text, "LV.3");
    // The count is still need + 2, without the 5 pieces of the reward: the card shows the stored
    // pieces and doesn't add its own.
    EXPECT_EQ(ready.TxtProgress->text, std::to_string(need + 2) + "/" + std::to_string(need));
    EXPECT_EQ(ready.TxtGetNum->text, "x5");
    EXPECT_TRUE(ready.IMgUpgrade->ActiveSelf());
    EXPECT_TRUE(ready.ObjMask->ActiveSelf());
    EXPECT_TRUE(ready.ImgProgressComplete->ActiveSelf());
    // The piece icon gives way to the completed one when the hero is ready; the top-level hero
    // below keeps it.
    EXPECT_FALSE(ready.ImgPuzzle->ActiveSelf());
    RewardHeroPuzzleGet& top = *cards[1];
    EXPECT_EQ(top.TxtLevel->text, "LV.15");
    EXPECT_EQ(top.TxtProgress->text, "MAX");
    EXPECT_FALSE(top.IMgUpgrade->ActiveSelf()) << "no upgrade past the top level, whatever the pieces";
    EXPECT_FALSE(top.ObjMask->ActiveSelf());
    EXPECT_TRUE(top.ObjEffComplete->ActiveSelf());
    EXPECT_TRUE(top.ImgPuzzle->ActiveSelf());
    Screenshot(std::string("reward_hero_cards_") + (lang == Framework::LanguageEnum::en ? "en" : lang == Framework::LanguageEnum::zh ? "zh" : "zht"));
    ASSERT_TRUE(ScreenDriver(popup->gameObject()).Click("Content/BtnContinue"));
    Frames(40);
  }
}

TEST_F(RewardHeroCardTest, TheScrollingGridShowsTheCardsGlowsOnlyInsideTheVisibleBand) {
  ASSERT_TRUE(StartApp());
  BootShop(BagSave(0, 0));
  Hero(kTop).State = HeroState::CanUse;
  Hero(kTop).SetLevel(15);
  RewardList rewards;
  // Even places hold kReady and odd ones kTop, with amounts 1 to 12. The first card is thus kReady
  // with x1 and the last kTop with x12, which lets the last card prove the completion glow too.
  for (int i = 0; i < 12; ++i) rewards.push_back(Pieces(i % 2 ? kTop : kReady, i + 1));
  RewardGetDialog* popup = RewardGetDialog::Show(rewards);
  ASSERT_NE(popup, nullptr);
  // The layout decides where the cards hang: the path below exists for Scroll, while the three
  // rewards of the first test sat under Content/Rows.
  ASSERT_EQ(RewardGetDialog::LayoutFor(rewards), RewardGetDialog::Layout::Scroll);
  Frames(30);
  const auto cards = Cards(popup, "Content/Scroll/Viewport/Content");
  ASSERT_EQ(cards.size(), 12u);
  EXPECT_TRUE(cards.front()->ObjEff->ActiveSelf()) << "the first row lies in the band";
  EXPECT_FALSE(cards.back()->ObjEff->ActiveSelf()) << "the last row lies below it";
  EXPECT_FALSE(cards[2]->ObjEffComplete->ActiveSelf()) << "a hero below the top level has no completion glow";
  Screenshot("reward_hero_cards_scrolling_top");
  auto* scroll = popup->gameObject()->Find("Content/Scroll")->GetComponent<UI::ScrollRect>();
  scroll->SetVerticalNormalizedPosition(1);  // the bottom
  // Gives the cards frames to notice the new position before their glows are read.
  Frames(5);
  EXPECT_FALSE(cards.front()->ObjEff->ActiveSelf()) << "scrolled above the band";
  EXPECT_TRUE(cards.back()->ObjEff->ActiveSelf());
  EXPECT_TRUE(cards.back()->ObjEffComplete->ActiveSelf()) << "the top-level hero's glow, in the band";
  Screenshot("reward_hero_cards_scrolling_bottom");
}

TEST_F(RewardHeroCardTest, ContinuingThePopupRedrawsTheHomeBoardsHeroCards) {
  ASSERT_TRUE(StartApp());
  BootShop(BagSave(0, 0));
  ASSERT_TRUE(Home().Click("BottomMenu/BtnHero"));
  Frames(10);
  ASSERT_NE(HeroView::Ins(), nullptr);
  HeroCard* card = nullptr;
  for (HeroCard* battle : HeroView::Ins()->BattleCards()) {
    if (battle->HeroID() == kReady) card = battle;
  }
  ASSERT_NE(card, nullptr);
  // Reads the text afresh on each call through the same card pointer, so the redraw has to update
  // this card in place.
  auto progress = [card] { return card->gameObject()->Find("ObjProgress/TxtProgress")->GetComponent<UI::Text>()->text; };
  const std::string shownBefore = progress();
  Hero(kReady).SetPuzzleCount(Hero(kReady).PuzzleCount() + 7);  // granted without telling the cards
  RewardGetDialog* popup = RewardGetDialog::Show({Pieces(kReady, 7)});
  ASSERT_NE(popup, nullptr);
  Frames(30);
  // Opening the popup alone must leave the board as it was; otherwise the change after Continue
  // would prove nothing.
  EXPECT_EQ(progress(), shownBefore);
  ASSERT_TRUE(ScreenDriver(popup->gameObject()).Click("Content/BtnContinue"));
  Frames(10);
  EXPECT_NE(progress(), shownBefore);
  // Compares the part before the slash: "9/20" gives "9", the hero's stored count.
  EXPECT_EQ(progress().substr(0, progress().find('/')), std::to_string(Hero(kReady).PuzzleCount()));
}

}  // namespace
}  // namespace GameClient::Testing
