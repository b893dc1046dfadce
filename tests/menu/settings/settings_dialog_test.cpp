// The settings dialog from the battle tab's gear, pressed through the input routing: the music
// switch, a language picked in the list, the folding account section with the local sign-in
// behind the agreement box, the pages' addresses (http and https only), and deleting the
// account only after a confirmation, which clears the saves and preferences and starts the
// game again.
#include <gtest/gtest.h>

#include "client/core/Settings.h"
#include "framework/json/JToken.h"
#include "framework/storage/PlayerPrefs.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "menu/home/ConfirmDialog.h"
#include "menu/settings/GameOptionControllArrow.h"
#include "menu/settings/GameOptionDialog.h"
#include "tests/engine/support/Screenshot.h"
#include "tests/menu/support/HomeTestFixture.h"

namespace GameClient {
namespace {

class SettingsDialogTest : public Testing::HomeTest {
 protected:
  // The save is prepared but the game is not booted. Each test boots it, which lets the drawing
  // test start the app first.
  void SetUp() override {
    HomeTest::SetUp();
    SaveReturningPlayer(false);
  }
  // Needs the home page on top. The frames let the dialog finish opening before it is pressed. The
  // driver is tied to this one showing, so a test that closes the dialog takes a new driver from
  // the next Open.
  UI::Testing::ScreenDriver Open() {
    EXPECT_TRUE(Home().Click("Main/MainView/BtnOption"));
    Frames(30);
    EXPECT_NE(TopScreen()->GetComponent<GameOptionDialog>(), nullptr);
    return UI::Testing::ScreenDriver(TopScreen());
  }
  void Close() {
    TopScreen()->GetComponent<GameOptionDialog>()->Close();
    Frames(40);
  }
  // Reads the object's own flag and not its parents', so a part can count as shown while the
  // section around it is folded.
  static bool Shown(UI::Testing::ScreenDriver& dialog, const char* path) { return dialog.Find(path)->ActiveSelf(); }
  // Reads the stored file and not the module in memory, so it proves the state was written. A
  // missing entry reads as signed out.
  bool SavedLogin() {
    Frames(2);  // the client writes at the end of the frame
    return Framework::JObject::OptParse(store->files["SaveData"])["ModGame"]["IsLoginState"].OptBool(false);
  }
  static constexpr const char* kBody = "Content/AccountBody";
  static constexpr const char* kLogin = "Content/AccountBody/ObjUnLogin/BtnLogin";
  static constexpr const char* kLogout = "Content/AccountBody/ObjLogin/BtnUnLogin";
  // The agreement box is two objects, one for each state, that replace each other. A press goes to
  // the one that is showing: kUnticked to tick, kTicked to untick.
  static constexpr const char* kUnticked = "Content/AccountBody/Agreement/ObjUnAgree";
  static constexpr const char* kTicked = "Content/AccountBody/Agreement/ObjAgree";
};

// Each switch turns its own sound off, and only its own; the dialog shows it so next time, and
// a second press turns it on again.
TEST_F(SettingsDialogTest, EachSwitchTurnsItsSoundOffAndTheDialogShowsItSoNextTime) {
  // The members are pointers to the module's flags, so one loop body serves both switches: flag is
  // the one the switch controls, other the one it must leave alone.
  struct Case {
    const char* sw;
    bool GameModule::*flag;
    bool GameModule::*other;
  };
  BootHome();
  for (const Case& row : {Case{"Content/Music/Switch", &GameModule::IsOpenMusic, &GameModule::IsOpenSound},
                          Case{"Content/Sound/Switch", &GameModule::IsOpenSound, &GameModule::IsOpenMusic}}) {
    SCOPED_TRACE(row.sw);
    UI::Testing::ScreenDriver dialog = Open();
    ASSERT_TRUE(Game().*row.flag);
    ASSERT_TRUE(dialog.Click(row.sw));
    EXPECT_FALSE(Game().*row.flag);
    EXPECT_FALSE(dialog.Find(std::string(row.sw) + "/Fill")->ActiveSelf());
    EXPECT_TRUE(Game().*row.other) << "the other switch is untouched";
    // Closing and opening again shows that the picture comes from the stored flag and not from
    // what the last press left on the screen.
    Close();
    UI::Testing::ScreenDriver again = Open();
    EXPECT_FALSE(again.Find(std::string(row.sw) + "/Fill")->ActiveSelf());
    // The second press also puts things back for the next row: the Sound row expects IsOpenMusic
    // to be on, and the Music row had turned it off.
    ASSERT_TRUE(again.Click(row.sw));
    EXPECT_TRUE(Game().*row.flag);
    EXPECT_TRUE(again.Find(std::string(row.sw) + "/Fill")->ActiveSelf());
    Close();
  }
}

TEST_F(SettingsDialogTest, PickingALanguageRedrawsTheDialogAndTheHomePage) {
  BootHome();
  UI::Testing::ScreenDriver dialog = Open();
  ASSERT_TRUE(dialog.Click("Content/Languages/Lang1"));
  runtime.StepFrames(2, kFrame);
  // The same driver is used before and after the choice: the open dialog changes its text in
  // place, and so does the home page beneath it.
  EXPECT_EQ(dialog.Find("Content/Ribbon/TxtTitle")->GetComponent<UI::Text>()->text, "設定");
  EXPECT_EQ(Label("Main/MainView/BtnStart/Label"), "開始");
  EXPECT_EQ(Settings::GetString("lang"), "zht") << "the next boot starts in it";
  // A second choice from the same dialog shows that the list still works after the redraw.
  ASSERT_TRUE(dialog.Click("Content/Languages/Lang2"));
  EXPECT_EQ(Label("Main/MainView/BtnStart/Label"), "Start");
}

TEST_F(SettingsDialogTest, TheAccountSectionOpensFoldedAndItsArrowFoldsAndUnfoldsIt) {
  BootHome();
  UI::Testing::ScreenDriver dialog = Open();
  auto* arrow = dialog.Find("Content/Account")->GetComponent<GameOptionControllArrow>();
  ASSERT_NE(arrow, nullptr);
  // The arrow picture is turned over by its vertical scale: -1 when folded, 1 when unfolded.
  const Engine::Transform& picture = dialog.Find("Content/Account/Arrow")->transform();
  // Measured while folded, because the panel's height changes with the section.
  const float foldedHeight = dialog.Find("Content")->GetComponent<UI::RectTransform>()->Size().y;
  EXPECT_FALSE(arrow->IsExpened);
  EXPECT_FALSE(Shown(dialog, kBody));
  EXPECT_EQ(picture.LocalScale().y, -1.0f);

  ASSERT_TRUE(dialog.Click("Content/Account"));
  // One frame passes before the sizes and the reachable buttons are checked, as the panel has just
  // grown.
  Frames(1);
  EXPECT_TRUE(arrow->IsExpened);
  EXPECT_TRUE(Shown(dialog, kBody));
  EXPECT_EQ(picture.LocalScale().y, 1.0f);
  EXPECT_GT(dialog.Find("Content")->GetComponent<UI::RectTransform>()->Size().y, foldedHeight) << "the panel grows";
  // Being active is not enough here: the button must also be where a press can get to it. The
  // delete button is checked too, since the unfolded section could have covered it.
  EXPECT_TRUE(UI::Testing::ScreenDriver::Reachable(dialog.Find(kLogin)));
  EXPECT_TRUE(UI::Testing::ScreenDriver::Reachable(dialog.Find("Content/BtnDelete"))) << "nothing lies over it";

  ASSERT_TRUE(dialog.Click("Content/Account/Arrow")) << "the arrow itself is part of the row";
  Frames(1);
  EXPECT_FALSE(arrow->IsExpened);
  EXPECT_FALSE(Shown(dialog, kBody));
  EXPECT_EQ(picture.LocalScale().y, -1.0f);
}

TEST_F(SettingsDialogTest, SigningInNeedsTheAgreementBoxAndIsSavedUntilSigningOut) {
  BootHome();
  UI::Testing::ScreenDriver dialog = Open();
  ASSERT_TRUE(dialog.Click("Content/Account"));
  Frames(1);
  ASSERT_FALSE(Game().IsLoginState);
  EXPECT_TRUE(Shown(dialog, kUnticked));
  EXPECT_FALSE(Shown(dialog, kTicked));

  // Unticked, or ticked and unticked again: a toast, and nothing changes.
  ASSERT_TRUE(dialog.Click(kLogin));
  Frames(2);
  EXPECT_EQ(Toast(), "Tick the agreement box first");
  ASSERT_TRUE(dialog.Click(kUnticked));
  EXPECT_TRUE(Shown(dialog, kTicked));
  EXPECT_FALSE(Shown(dialog, kUnticked));
  ASSERT_TRUE(dialog.Click(kTicked));
  EXPECT_TRUE(Shown(dialog, kUnticked));
  // Two presses bring the flag behind the box back to false, so the pictures and the flag agree
  // before signing in is tried again.
  EXPECT_FALSE(TopScreen()->GetComponent<GameOptionDialog>()->LoginFlag);
  ASSERT_TRUE(dialog.Click(kLogin));
  EXPECT_FALSE(Game().IsLoginState);
  EXPECT_TRUE(Shown(dialog, "Content/AccountBody/ObjUnLogin"));

  // Ticked: signed in, saved, and the box is unticked again.
  ASSERT_TRUE(dialog.Click(kUnticked));
  ASSERT_TRUE(dialog.Click(kLogin));
  EXPECT_TRUE(Game().IsLoginState);
  EXPECT_TRUE(Shown(dialog, "Content/AccountBody/ObjLogin"));
  EXPECT_FALSE(Shown(dialog, "Content/AccountBody/ObjUnLogin"));
  // The tick is used up by signing in, so the next sign-in needs a new one.
  EXPECT_TRUE(Shown(dialog, kUnticked));
  EXPECT_TRUE(SavedLogin());

  // The next showing starts from the saved state; signing out needs no box and is saved too.
  Close();
  UI::Testing::ScreenDriver again = Open();
  ASSERT_TRUE(again.Click("Content/Account"));
  Frames(1);
  EXPECT_TRUE(Shown(again, "Content/AccountBody/ObjLogin"));
  EXPECT_TRUE(Shown(again, kUnticked));
  ASSERT_TRUE(again.Click(kLogout));
  EXPECT_FALSE(Game().IsLoginState);
  // The file said true after signing in, so false here means signing out was written as well and
  // is not just the default for a missing entry.
  EXPECT_FALSE(SavedLogin());
  EXPECT_TRUE(Shown(again, "Content/AccountBody/ObjUnLogin")) << "signing in again is one tap away";
  EXPECT_FALSE(Shown(again, "Content/AccountBody/ObjLogin"));
}

TEST_F(SettingsDialogTest, TheDialogIsDrawnFoldedAndOpen) {
  // The app has to be running before the page is booted, and the pictures below are taken through
  // it. Without it the test stops here.
  ASSERT_TRUE(StartApp());
  BootHome();
  UI::Testing::ScreenDriver dialog = Open();
  Frames(2);
  EXPECT_TRUE(UI::Testing::ShootAndCheck(*app, "settings_dialog")) << "the dialog is blank";
  ASSERT_TRUE(dialog.Click("Content/Account"));
  // The second picture has the section unfolded and the box ticked, two states the first one does
  // not show.
  ASSERT_TRUE(dialog.Click(kUnticked));
  Frames(2);
  EXPECT_TRUE(UI::Testing::ShootAndCheck(*app, "settings_dialog_account")) << "the dialog is blank";
}

// PageURL is called without a dialog or a booted game, so this test needs no fixture.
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
  // Gives the preferences a value that can be seen to survive Cancel and to vanish after Yes.
  Settings::SetString("lang", "en");
  UI::Testing::ScreenDriver dialog = Open();
  ASSERT_TRUE(dialog.Click("Content/BtnDelete"));
  runtime.StepFrames(30, kFrame);
  UI::Testing::ScreenDriver confirm(TopScreen());
  ASSERT_NE(TopScreen()->GetComponent<ConfirmDialog>(), nullptr);
  // The choice that cannot be undone wears the warning colour; Cancel the neutral one.
  EXPECT_EQ(confirm.Find(ConfirmDialog::kYesButton)->GetComponent<UI::Image>()->sprite->name, "ButtonRed");
  EXPECT_EQ(confirm.Find(ConfirmDialog::kNoButton)->GetComponent<UI::Image>()->sprite->name, "ButtonBlue");
  ASSERT_TRUE(confirm.Click(ConfirmDialog::kNoButton));
  runtime.StepFrames(30, kFrame);
  EXPECT_EQ(restarts, 0) << "no answer, no deletion";
  EXPECT_EQ(Settings::GetString("lang"), "en");

  // The confirmation lay over the settings dialog, so after Cancel the first driver still works.
  // The new confirmation is a new screen and gets a driver of its own below.
  ASSERT_TRUE(dialog.Click("Content/BtnDelete"));
  runtime.StepFrames(30, kFrame);
  UI::Testing::ScreenDriver(TopScreen()).Click(ConfirmDialog::kYesButton);
  runtime.StepFrames(2, kFrame);
  EXPECT_EQ(restarts, 1);
  // The save is an empty object after the deletion, not the old data and not a missing file.
  EXPECT_EQ(store->files["SaveData"], "{}");
  EXPECT_EQ(Settings::GetString("lang"), "") << "the preferences went too";
}

}  // namespace
}  // namespace GameClient
