// A daily hero-card offer's purchase dialog and the hero detail it opens, on the real home page's
// shop tab: the dialog's copy of the card with its own hopping arrow, the "i" that opens the
// detail through the real input routing, what the detail shows (attack and its gain, interval,
// range, the next level's gold as the tag the bag can or cannot pay), drawn and checked for fit
// in the three languages.
#include <gtest/gtest.h>

#include "client/modules/HeroInfo.h"
#include "client/rows/HeroData.h"
#include "client/ui/heroes/HeroCardFace.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/localization/Localization.h"
#include "framework/localization/LocalizedUtil.h"
#include "menu/hero/HeroInfoDialog.h"
#include "menu/settings/LanguageSwitch.h"
#include "menu/shop/ShopRules.h"
#include "menu/shop/ui/DailyOfferCard.h"
#include "menu/shop/ui/ShopDialogs.h"
#include "menu/shop/ui/ShopHeroCardInfoDialog.h"
#include "tests/engine/support/ScreenLayout.h"
#include "tests/menu/support/ShopScreensFixture.h"

namespace GameClient::Testing {
namespace {

using Framework::LocalizedUtil::T;
using UI::Testing::ScreenDriver;

// Compares the purchase dialog and the hero detail with the shop cell, the hero's row and the
// localized texts. The first test clicks its way from cell to dialog to detail and back, once for
// each of three languages; the second opens the detail directly and varies level and gold. Both
// take their hero from the Shop module's daily list, so the client has to be booted first. The
// layout helpers return a string of findings, and an empty one means that nothing was found.
const char* const kDaily = "BasicGoods/SRBasicGoods/Viewport/Content/Daily/";

// Every shown text under `root` whose lines need more room than its box gives.
std::string TextsOverflowing(Engine::GameObject* root) {
  std::vector<Engine::GameObject*> shown;
  UI::Testing::ShownUnder(*root, shown);
  std::string out;
  for (Engine::GameObject* object : shown) {
    auto* text = object->GetComponent<UI::Text>();
    if (!text) continue;
    const Engine::Vec2 box = text->rectTransform().Size();
    Engine::TextStyle style;
    style.pixelSize = text->fontSize;
    style.bold = text->bold;
    // A text that does not wrap is measured with width 0, as unbroken lines, so its excess shows
    // in the width. A wrapping one is broken at the box's width, so its excess shows in the
    // height.
    style.wrapWidth = text->wrap ? static_cast<int>(box.x) : 0;
    const Engine::TextMetrics size = Engine::MeasureText(text->text, style);
    // Half a unit of slack absorbs rounding: in a box 100 wide, a text of 100.5 passes and one of
    // 101 is listed.
    if (size.width > box.x + 0.5f || size.height > box.y + 0.5f) out += object->Name() + " \"" + text->text + "\"; ";
  }
  return out;
}

class HeroCardInfoTest : public ShopScreensFixture {
 protected:
  // The language outlives a single test, so one that stops halfway in zh or zht would hand it on
  // to the next. English is put back before the fixture itself is torn down.
  void TearDown() override {
    if (Framework::Localization::Language() != Framework::LanguageEnum::en) LanguageSwitch::Apply(Framework::LanguageEnum::en);
    ShopScreensFixture::TearDown();
  }
  // The offer counts from zero, while the cells on screen are named from Cell1. The hero is
  // dereferenced at once, so the slot must hold one.
  HeroInfo& OfferedHero(int offer) { return *Game().GetHeroInfo(Client::Ins()->Shop->DetailHeroIdList[offer]); }
  // Presses cell `offer + 1`'s buy button; the purchase dialog on top.
  HeroCardBuyDialog* OpenOffer(int offer) {
    // A gtest ASSERT cannot be used in a function that returns a value, so a failed click is only
    // recorded here and callers check the returned dialog.
    EXPECT_TRUE(Shop().Click(std::string(kDaily) + "Cell" + std::to_string(offer + 1) + "/Btn"));
    Frames(30);
    return Top<HeroCardBuyDialog>();
  }
  std::string TextAt(Engine::GameObject* root, const std::string& path) {
    Engine::GameObject* object = ScreenDriver(root).Find(path);
    auto* text = object ? object->GetComponent<UI::Text>() : nullptr;
    // A missing object gives a marker text instead of a crash. The marker holds the path, so two
    // missing texts under different paths still compare as unequal.
    return text ? text->text : "<missing " + path + ">";
  }
};

TEST_F(HeroCardInfoTest, ThePurchaseDialogCopiesTheCardWithItsOwnHoppingArrowAndItsIOpensTheHeroDetail) {
  ASSERT_TRUE(StartApp());
  BootShop(BagSave(100000, 500));
  HeroInfo& hero = OfferedHero(0);
  // Exactly the pieces needed, together with 100000 gold, make the hero ready to level up. That is
  // what shows the arrow and makes IsCanLevelUp true further down.
  hero.SetPuzzleCount(ShopRules::PieceNeed(Game(), hero));
  for (Framework::LanguageEnum lang : {Framework::LanguageEnum::en, Framework::LanguageEnum::zh, Framework::LanguageEnum::zht}) {
    const std::string name = Framework::LanguageName(lang);
    SCOPED_TRACE(name);
    LanguageSwitch::Apply(lang);
    // The cells have to be redrawn with the new language and piece count before the dialog is
    // opened and compared with them.
    ShopView::Ins()->Refresh();
    Frames(2);
    HeroCardBuyDialog* buy = OpenOffer(0);
    ASSERT_NE(buy, nullptr);
    ScreenDriver dialog(buy->gameObject());
    // The copy shows what the cell shows.
    for (const char* part : {"TxtTitle", "TxtNum", "ImgProgress/TxtValue"}) {
      EXPECT_EQ(TextAt(buy->gameObject(), std::string("Content/TransCard/HeroCard/") + part),
                TextAt(ShopView::Ins()->gameObject(), std::string(kDaily) + "Cell1/" + part)) << part;
    }
    // Its arrow hops from its own place over the portrait, and comes back to rest there.
    Engine::GameObject* arrow = dialog.Find("Content/TransCard/HeroCard/ObjImgUpgrade");
    ASSERT_NE(arrow, nullptr);
    ASSERT_TRUE(arrow->ActiveSelf());
    auto y = [&] { return arrow->GetComponent<UI::RectTransform>()->anchoredPosition.y; };
    // A smaller y is higher up, so the top of the hop is the minimum. It is sampled over six
    // frames because a single reading could miss it.
    float highest = y();
    for (int i = 0; i < 6; ++i) {
      Frames(1);
      highest = std::min(highest, y());
    }
    EXPECT_LT(highest, DailyOfferCard::kCopyArrow.y - 5) << "the copy's arrow hops";
    EXPECT_EQ(arrow->GetComponent<UI::RectTransform>()->anchoredPosition.x, DailyOfferCard::kCopyArrow.x);
    // After 60 frames the arrow must be at rest, as the next check wants its exact starting
    // height.
    Frames(60);
    EXPECT_FLOAT_EQ(y(), DailyOfferCard::kCopyArrow.y);
    EXPECT_EQ(UI::Testing::TextsCovered(buy->Content()), "");
    EXPECT_EQ(TextsOverflowing(buy->Content()), "");
    Screenshot("hero_card_buy_" + name);

    ASSERT_TRUE(dialog.Click("Content/TransCard/BtnInfo"));
    Frames(30);
    auto* info = Top<ShopHeroCardInfoDialog>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->HeroID(), hero.Data->ID);
    EXPECT_TRUE(info->IsCanLevelUp()) << "the pieces and the gold are there";
    Engine::GameObject* content = info->Content();
    // The expected texts are looked up at this point, in the language just applied, so the same
    // checks serve the three rounds.
    EXPECT_EQ(TextAt(content, "Ribbon/TxtCardName"), T("UI_HERO_NAME_" + std::to_string(hero.Data->ID)));
    EXPECT_EQ(TextAt(content, "RectContent/TxtHeroDetail"), T("UI_HERO_INTRO_" + std::to_string(hero.Data->ID)));
    EXPECT_EQ(TextAt(content, "TxtAttribute"),
              T(std::string("UI_HERO_ATTRIBUTE_") + AttackAttributeName(hero.Data->attribute)));
    EXPECT_EQ(TextAt(content, "Range/TxtAttackRange"), T("UI_HERO_ATTACK_RANGE_" + std::to_string(hero.Data->attackRange)));
    EXPECT_EQ(UI::Testing::TextsCovered(content), "");
    EXPECT_EQ(TextsOverflowing(content), "");
    EXPECT_EQ(UI::Testing::OutsideOf(content, 20, {"Ribbon", "BtnClose"}), "");
    Screenshot("hero_card_info_" + name);
    ASSERT_TRUE(ScreenDriver(info->gameObject()).Click("Content/BtnClose"));
    Frames(40);
    // The same pointer shows that the dialog stayed open under the detail and was not built again.
    ASSERT_EQ(Top<HeroCardBuyDialog>(), buy) << "closing the detail goes back to the purchase";
    ASSERT_TRUE(dialog.Click("Content/BtnClose"));
    Frames(40);
    // Each round has to end on the main board, or the next one could not click the shop cell.
    ASSERT_EQ(TopScreen(), MainBoard::Ins()->gameObject());
  }
}

TEST_F(HeroCardInfoTest, TheDetailShowsAttackItsGainAndTheNextLevelsGoldAsTheTagTheBagCanPay) {
  BootShop(BagSave(0, 0));
  HeroInfo& hero = OfferedHero(0);
  const HeroData& data = *hero.Data;
  struct Case {
    const char* what;
    int level;
    bool enoughGold;
  };
  // The first two cases differ only in gold. Level 15 must equal HeroInfo::MAX_LEVEL, otherwise
  // the last case no longer tests the top level.
  for (const Case& c : {Case{"short of gold", 3, false}, Case{"gold enough", 3, true}, Case{"top level", 15, true}}) {
    SCOPED_TRACE(c.what);
    hero.SetLevel(c.level);
    const bool top = c.level == HeroInfo::MAX_LEVEL;
    const int cost = top ? 0 : HeroInfoDialog::HeroUpGold(data.rarity, c.level).Gold;
    // This tests the exact boundary: gold equal to the cost is enough, one less is not. At the top
    // level the cost is 0, and so is the gold.
    Bag().AcquireItemInfo(ItemType::Gold)->Amount = c.enoughGold ? cost : cost - 1;
    ShopHeroCardInfoDialog* info = ShopHeroCardInfoDialog::Show(data, false);
    ASSERT_NE(info, nullptr);
    Engine::GameObject* content = info->Content();
    ScreenDriver panel(content);
    EXPECT_EQ(TextAt(content, "Attack/TxtAttackPower"), std::to_string(data.AttackAtLevel(c.level)));
    EXPECT_EQ(panel.Find("Attack/TxtAttackPowerNext")->ActiveSelf(), !top);
    // The top level has no next one, so neither a gain nor a price is compared; both tags are
    // hidden there.
    if (!top) {
      EXPECT_EQ(TextAt(content, "Attack/TxtAttackPowerNext"),
                "+" + std::to_string(data.AttackAtLevel(c.level + 1) - data.AttackAtLevel(c.level)));
      EXPECT_EQ(TextAt(content, c.enoughGold ? "ObjBtnCanUp/TxtCost" : "ObjBtn/TxtCost"), HeroCardFace::GoldText(cost));
    }
    EXPECT_EQ(info->GoldCost(), cost);
    EXPECT_EQ(panel.Find("ObjBtnCanUp")->ActiveSelf(), !top && c.enoughGold);
    EXPECT_EQ(panel.Find("ObjBtn")->ActiveSelf(), !top && !c.enoughGold);
    EXPECT_EQ(TextAt(content, "TxtNextLevel"), T(top ? "UI_HERO_INFO_FULL" : "UI_SHOP_HERO_NEXT_LEVEL"));
    // The %g format drops trailing zeros, so an interval of 1.50 reads 1.5 and 2.0 reads 2.
    EXPECT_EQ(TextAt(content, "Speed/TxtAttackSpeed"), [&] {
      char text[32];
      std::snprintf(text, sizeof text, "%g", data.intervals);
      return std::string(text);
    }());
    // Closes the detail so that the next case opens a new one with its own level and gold.
    UI::UIMod<ModMenu>::Ins()->Back(true);
    Frames(40);
  }
}

}  // namespace
}  // namespace GameClient::Testing
