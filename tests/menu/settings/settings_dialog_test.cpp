// The settings dialog from the battle tab's gear, pressed through the input routing: the music
// switch, a language picked in the list, the pages' addresses (http and https only), and
// deleting the account only after a confirmation, which clears the saves and preferences and
// starts the game again.
#include <gtest/gtest.h>

#include "client/core/Settings.h"
#include "framework/storage/PlayerPrefs.h"
#include "menu/home/ConfirmDialog.h"
#include "menu/settings/GameOptionDialog.h"
#include "tests/menu/support/HomeTestFixture.h"

namespace GameClient {
namespace {

class SettingsDialogTest : public Testing::HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    SaveReturningPlayer(false);
  }
  UI::Testing::ScreenDriver Open() {
    EXPECT_TRUE(Home().Click("Main/MainView/BtnOption"));
    runtime.StepFrames(30, kFrame);
    EXPECT_NE(TopScreen()->GetComponent<GameOptionDialog>(), nullptr);
    return UI::Testing::ScreenDriver(TopScreen());
  }
};

TEST_F(SettingsDialogTest, TheMusicSwitchTurnsTheMusicOffAndTheDialogShowsItSoNextTime) {
  BootHome();
  UI::Testing::ScreenDriver dialog = Open();
  ASSERT_TRUE(Game().IsOpenMusic);
  ASSERT_TRUE(dialog.Click("Content/Music/Switch"));
  EXPECT_FALSE(Game().IsOpenMusic);
  EXPECT_FALSE(dialog.Find("Content/Music/Switch/Fill")->ActiveSelf());
  EXPECT_TRUE(Game().IsOpenSound) << "the other switch is untouched";
  TopScreen()->GetComponent<GameOptionDialog>()->Close();
  runtime.StepFrames(40, kFrame);
  UI::Testing::ScreenDriver again = Open();
  EXPECT_FALSE(again.Find("Content/Music/Switch/Fill")->ActiveSelf());
}

TEST_F(SettingsDialogTest, PickingALanguageRedrawsTheDialogAndTheHomePage) {
  BootHome();
  UI::Testing::ScreenDriver dialog = Open();
  ASSERT_TRUE(dialog.Click("Content/Languages/Lang1"));
  runtime.StepFrames(2, kFrame);
  EXPECT_EQ(dialog.Find("Content/Ribbon/TxtTitle")->GetComponent<UI::Text>()->text, "設定");
  EXPECT_EQ(Label("Main/MainView/BtnStart/Label"), "開始");
  EXPECT_EQ(Settings::GetString("lang"), "zht") << "the next boot starts in it";
  ASSERT_TRUE(dialog.Click("Content/Languages/Lang2"));
  EXPECT_EQ(Label("Main/MainView/BtnStart/Label"), "Start");
}

TEST(SettingsPagesTest, PagesAreOnTheStoredSiteAndOnlyOverHttp) {
  struct Case {
    const char* site;
    const char* url;
  };
  for (const Case c : {Case{"https://example.org", "https://example.org/privacy"},
                       Case{"http://example.org/", "http://example.org/privacy"},
                       Case{"file:///etc/passwd", ""}, Case{"javascript:alert(1)", ""},
                       Case{"--help https://x", ""}}) {
    EXPECT_EQ(GameOptionDialog::PageURL(c.site, "/privacy"), c.url) << c.site;
  }
}

TEST_F(SettingsDialogTest, DeletingTheAccountAsksFirstThenClearsEverythingAndRestarts) {
  BootHome();
  Settings::SetString("lang", "en");
  UI::Testing::ScreenDriver dialog = Open();
  ASSERT_TRUE(dialog.Click("Content/BtnDelete"));
  runtime.StepFrames(30, kFrame);
  UI::Testing::ScreenDriver confirm(TopScreen());
  ASSERT_NE(TopScreen()->GetComponent<ConfirmDialog>(), nullptr);
  ASSERT_TRUE(confirm.Click(ConfirmDialog::kNoButton));
  runtime.StepFrames(30, kFrame);
  EXPECT_EQ(restarts, 0) << "no answer, no deletion";
  EXPECT_EQ(Settings::GetString("lang"), "en");

  ASSERT_TRUE(dialog.Click("Content/BtnDelete"));
  runtime.StepFrames(30, kFrame);
  UI::Testing::ScreenDriver(TopScreen()).Click(ConfirmDialog::kYesButton);
  runtime.StepFrames(2, kFrame);
  EXPECT_EQ(restarts, 1);
  EXPECT_EQ(store->files["SaveData"], "{}");
  EXPECT_EQ(Settings::GetString("lang"), "") << "the preferences went too";
}

}  // namespace
}  // namespace GameClient
