// The result dialogs laid out in every language: no part covers a text (the damage amount and
// its Details button, the record badge's star and its words), nothing reaches over the panel's
// rim, no large empty band between the parts, and the damage rows take the rewards' place
// rather than being drawn over them.
#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "battle/dialogs/result/GameFailDialog.h"
#include "battle/dialogs/result/GameWinDialog.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/localization/LString.h"
#include "framework/localization/Localization.h"
#include "framework/localization/LocalizedDict.h"
#include "tests/battle/dialogs/BattleDialogFixture.h"
#include "tests/engine/support/ScreenDriver.h"
#include "tests/engine/support/ScreenLayout.h"

namespace Framework {
// The language's name in the cases' descriptions.
static void PrintTo(LanguageEnum lang, std::ostream* out) { *out << LanguageName(lang); }
}  // namespace Framework

namespace Game {
namespace {

using Framework::LanguageEnum;

// The panel's rim (its outline and inner line) and the tallest gap a finished dialog shows.
constexpr float kRim = 24;
constexpr float kLargestBand = 200;

class ResultLayoutTest : public Testing::BattleDialogTest, public ::testing::WithParamInterface<LanguageEnum> {
 protected:
  void SetUp() override {
    BattleDialogTest::SetUp();
    beforeBattlePage = [] {
      Framework::Localization::SetLanguage(GetParam());
      Framework::LocalizedDict::Instance().UnLoad();
      Framework::LString::LoadAll();
    };
    StartBattle();
  }
  void ExpectLaidOut(const std::string& what, BattleResultDialog& dialog) {
    SCOPED_TRACE(what);
    Engine::GameObject* content = dialog.gameObject()->Find("Content");
    ASSERT_NE(content, nullptr);
    // The widest amount the damage line shows, and the record badge.
    content->Find("TxtDamage")->GetComponent<UI::Text>()->text = "999.99M";
    content->Find("ObjNewRecord")->SetActive(true);
    Frames(2);
    EXPECT_EQ(UI::Testing::TextsCovered(content), "");
    EXPECT_EQ(UI::Testing::OutsideOf(content, kRim, {"Banner"}), "");
    EXPECT_LT(UI::Testing::LargestEmptyBand(content, kRim), kLargestBand);
    UI::Testing::ScreenDriver screen(dialog.gameObject());
    ASSERT_TRUE(screen.Click("Content/BtnDetails"));
    Frames(2);
    ASSERT_TRUE(dialog.DetailsShown());
    EXPECT_FALSE(content->Find("TransReward")->ActiveInHierarchy()) << "the damage rows are drawn over the rewards";
    EXPECT_EQ(UI::Testing::TextsCovered(content), "");
    EXPECT_EQ(UI::Testing::OutsideOf(content, kRim, {"Banner"}), "");
    ASSERT_TRUE(screen.Click("Content/BtnDetails"));
    Frames(2);
    EXPECT_TRUE(content->Find("TransReward")->ActiveInHierarchy());
  }
};

TEST_P(ResultLayoutTest, BothResultsFitTheirPanelWithNothingOverTheirTexts) {
  Flow().SetCurDay(21);
  GameWinDialog* win = GameWinDialog::Show(1, true);
  Frames(40);
  ASSERT_NE(win, nullptr);
  ExpectLaidOut("victory", *win);
  GameFailDialog* fail = GameFailDialog::Show(true);
  Frames(40);
  ASSERT_NE(fail, nullptr);
  ExpectLaidOut("defeat", *fail);
}

INSTANTIATE_TEST_SUITE_P(Languages, ResultLayoutTest,
                         ::testing::Values(LanguageEnum::en, LanguageEnum::zh, LanguageEnum::zht),
                         [](const auto& info) { return std::string(Framework::LanguageName(info.param)); });

}  // namespace
}  // namespace Game
