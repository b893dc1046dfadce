// The shop's Offers page on the real home page: each bundle's banner shows what it holds as
// reward cells (its product's goods and the pieces the shop adds), its parts inside the banner
// and clear of each other, drawn in the three languages.
#include <gtest/gtest.h>

#include "client/ui/rewards/RewardItem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/localization/Localization.h"
#include "menu/settings/LanguageSwitch.h"
#include "menu/shop/ShopActions.h"
#include "menu/shop/ShopModule.h"
#include "menu/shop/ShopRules.h"
#include "menu/shop/ui/ShopPromotionPage.h"
#include "platform/iap/IAPModule.h"
#include "client/core/SUtility.h"
#include "tests/engine/support/ScreenLayout.h"
#include "tests/menu/support/ShopScreensFixture.h"

namespace GameClient::Testing {
namespace {

// Compares the banners of the Offers page with reward lists built from the store's products and
// the shop's extra pieces. kBanners ties a banner's object name to its bundle and product, Part
// finds the objects on the page, and Expected builds the list to compare with. OpenOffers has to
// run before them, since it boots the client and puts the offers on show. One test checks content
// and layout by language, the other when cells are kept or rebuilt.
const char* const kPage = "PromotionGoods/SRPromotion/Viewport/Content/";

// The index counts from zero within its product type: the help bundles are 0 and 1 of HelpBundle,
// and chapter 3's pack is 2 of LevelBundle.
struct Banner {
  const char* name;
  int bundle;  // ShopModule::Bundle; -1: the chapter pack
  ProductType type;
  int indexInType;
};
// The order matters, because the second test picks the starter and chapter banners as entries 3
// and 4.
const Banner kBanners[] = {
    {"BundleGrow", ShopModule::kGrowBundle, ProductType::GrowBundle, 0},
    {"BundleHelp1", ShopModule::kHelpBundle1, ProductType::HelpBundle, 0},
    {"BundleHelp2", ShopModule::kHelpBundle2, ProductType::HelpBundle, 1},
    {"BundleStarter", ShopModule::kStarterBundle, ProductType::StartBundle, 0},
    {"ChapterBundle", -1, ProductType::LevelBundle, 2},
};

class OffersPageTest : public ShopScreensFixture {
 protected:
  void TearDown() override {
    if (Framework::Localization::Language() != Framework::LanguageEnum::en) LanguageSwitch::Apply(Framework::LanguageEnum::en);
    ShopScreensFixture::TearDown();
  }
  // Every offer of the page on show: the growth bundle unlocked, three chapters done.
  void OpenOffers() {
    BootShop(BagSave(0, 0));
    Game().IsGrowPackUnlocked = true;
    Game().FirstSetUnlockGrowthBundle = true;
    Game().CompletedChapterCount = 3;
    // Has to agree with the index 2 in the chapter row of kBanners, or Expected would list another
    // chapter's goods.
    Client::Ins()->Shop->CurrentChapterIndex = 2;  // the carousel on chapter 3's pack
    Client::Ins()->Shop->EndTimes[ShopModule::kGrowBundle] = SUtility::Stamp_NowDateTime() + 600;
    // The state above was written straight into the modules, so the page is refreshed before its
    // tab is opened.
    ShopView::Ins()->Refresh();
    ASSERT_TRUE(Shop().Click("BtnPromotion"));
    Frames(5);
  }
  Engine::GameObject* Part(const Banner& banner, const std::string& path = "") {
    return Shop().Find(std::string(kPage) + banner.name + (path.empty() ? "" : "/" + path));
  }
  // What the banner should list: the product's goods, then what the shop adds.
  static RewardList Expected(const Banner& banner) {
    IAPProduct* product = Client::Ins()->IAP->ProductAt(banner.type, banner.indexInType);
    RewardList rewards = product ? ShopActions::GoodsRewards(product->Goods) : RewardList{};
    // The chapter pack's -1 is not a bundle index, so no extras are asked for; if its product is
    // missing too, the list stays empty and the test stops on that.
    if (banner.bundle >= 0) {
      for (RewardPtr& extra : ShopPromotionPage::BundleExtras(banner.bundle)) rewards.push_back(std::move(extra));
    }
    return rewards;
  }
};

TEST_F(OffersPageTest, EachBannerListsItsGoodsAndTheShopsPiecesAsCellsThatFitInEveryLanguage) {
  ASSERT_TRUE(StartApp());
  OpenOffers();
  for (Framework::LanguageEnum lang : {Framework::LanguageEnum::en, Framework::LanguageEnum::zh, Framework::LanguageEnum::zht}) {
    const std::string language = Framework::LanguageName(lang);
    SCOPED_TRACE(language);
    LanguageSwitch::Apply(lang);
    ShopView::Ins()->Refresh();
    Frames(3);
    for (const Banner& banner : kBanners) {
      SCOPED_TRACE(banner.name);
      Engine::GameObject* root = Part(banner);
      ASSERT_TRUE(root->ActiveSelf()) << "on offer";
      const RewardList expected = Expected(banner);
      // Without this check an empty list would match an empty tray and the banner would pass
      // unseen.
      ASSERT_FALSE(expected.empty());
      Engine::GameObject* goods = Part(banner, "Goods");
      // Stops the test on a mismatch, because the loop below uses the child's index to read the
      // expected list.
      ASSERT_EQ(goods->ChildCount(), static_cast<int>(expected.size()));
      for (int i = 0; i < goods->ChildCount(); ++i) {
        Engine::GameObject* cell = goods->GetChild(i);
        // Compared by position, so the cells must keep the order of Expected: product goods first,
        // then the extras.
        EXPECT_EQ(cell->Find("TxtNum")->GetComponent<UI::Text>()->text, "x" + ShopRules::CountText(expected[i]->Num)) << i;
        EXPECT_TRUE(UI::Testing::Holds(goods->GetComponent<UI::RectTransform>()->WorldRect(),
                                       cell->GetComponent<UI::RectTransform>()->WorldRect()))
            << "cell " << i << " sits in the tray";
      }
      EXPECT_EQ(UI::Testing::TextsCovered(root), "");
      EXPECT_EQ(UI::Testing::OutsideOf(root, 14), "");
      for (const char* title : {"TxtTitle", "TxtTime"}) {
        auto* text = root->Find(title) ? root->Find(title)->GetComponent<UI::Text>() : nullptr;
        // A banner may lack one of these labels or leave it empty, and then there is nothing to
        // measure.
        if (!text || text->text.empty()) continue;
        Engine::TextStyle style;
        style.pixelSize = text->fontSize;
        style.bold = text->bold;
        // No wrap width is set in the style, so the label has to fit its box on one line.
        EXPECT_LE(Engine::MeasureText(text->text, style).width, text->rectTransform().Size().x) << text->text;
      }
    }
    Screenshot("offers_top_" + language);
    auto* scroll = Shop().Find("PromotionGoods/SRPromotion")->GetComponent<UI::ScrollRect>();
    // Here 1 is the bottom of the page and 0 the top. It goes back to 0 below so that the next
    // language's first screenshot starts at the top again.
    scroll->SetVerticalNormalizedPosition(1);
    Frames(3);
    Screenshot("offers_bottom_" + language);
    scroll->SetVerticalNormalizedPosition(0);
  }
}

TEST_F(OffersPageTest, ABannersCellsStayTheSameObjectsWhileWhatTheyShowIsUnchanged) {
  OpenOffers();
  const Banner& starter = kBanners[3];
  Engine::GameObject* first = Part(starter, "Goods")->GetChild(0);
  Frames(10);  // the page redraws its bundles every frame (their countdowns)
  // Comparing pointers, not texts, shows that the cell was kept and not replaced by an equal one.
  EXPECT_EQ(Part(starter, "Goods")->GetChild(0), first);
  // Another chapter's pack holds other goods: its cells are drawn anew.
  const Banner& chapter = kBanners[4];
  Engine::GameObject* chapterCell = Part(chapter, "Goods")->GetChild(0);
  // The chapter banner is reached by scrolling to the end, so that its arrow can be clicked.
  Shop().Find("PromotionGoods/SRPromotion")->GetComponent<UI::ScrollRect>()->SetVerticalNormalizedPosition(1);
  Frames(3);
  ASSERT_TRUE(Shop().Click(std::string(kPage) + "ChapterBundle/BtnLeft"));
  Frames(2);
  EXPECT_NE(Part(chapter, "Goods")->GetChild(0), chapterCell) << "chapter 2's goods drawn anew";
  // The left arrow goes from index 2 to index 1, so the expected list is built from a banner row
  // made for that pack.
  EXPECT_EQ(Part(chapter, "Goods")->ChildCount(), static_cast<int>(Expected({"ChapterBundle", -1, ProductType::LevelBundle, 1}).size()));
}

}  // namespace
}  // namespace GameClient::Testing
