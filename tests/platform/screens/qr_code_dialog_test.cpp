// The QR-code dialog drawn over the menu in each language: the code on the drawn screen reads
// back as the address it was given, its texts fit the panel, and its button goes back (Escape: the home screens' back-key test).
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "client/boot/MenuScene.h"
#include "client/boot/ModMenu.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizedDict.h"
#include "framework/localization/Localization.h"
#include "framework/localization/LString.h"
#include "framework/localization/LocalizedUtil.h"
#include "platform/screens/QRCodeDialog.h"
#include "tests/engine/support/HeadlessWindow.h"
#include "tests/engine/support/RealTimeWait.h"
#include "tests/engine/support/ScreenDriver.h"
#include "tests/engine/support/ScreenLayout.h"
#include "tests/framework/support/QRDecode.h"
#include "tests/platform/PlatformFixture.h"

namespace GameClient::Testing {
namespace {

using Framework::LanguageEnum;

class QRCodeDialogTest : public PlatformFixture {
 protected:
  // The language is shared by the whole process, so English is restored here even when an
  // assertion ends the loop early.
  void TearDown() override {
    UseLanguage(LanguageEnum::en);
    PlatformFixture::TearDown();
  }
  // The language is set first, so that the texts loaded after the old dictionary is dropped are
  // those of the new language.
  static void UseLanguage(LanguageEnum language) {
    Framework::Localization::SetLanguage(language);
    Framework::LocalizedDict::Instance().UnLoad();
    Framework::LString::Load_ScriptText();
  }
  void Frames(int n) { app->RunFrames(n, kFrame); }
  Engine::App* app = nullptr;
  UI::Testing::HeadlessWindow window;
};

TEST_F(QRCodeDialogTest, TheDrawnCodeReadsBackAsTheAddressAndTheDialogFitsInEveryLanguage) {
  app = window.Start();
  ASSERT_NE(app, nullptr);
  BuildMenuScene(setup);
  // Frames are stepped while waiting in real time. The wait's outcome is not used, so the
  // assertion after it stops the test if the client is not ready.
  UI::Testing::WaitInRealTime([] { return Client::IsInited(); }, [this] { Frames(1); });
  ASSERT_TRUE(Client::IsInited());
  Frames(10);
  const std::string url = "https://accounts.example.org/center?data=eyJ1aWQiOjcsInRva2VuIjoiYWJjZGVmIn0";
  for (LanguageEnum language : {LanguageEnum::en, LanguageEnum::zh, LanguageEnum::zht}) {
    const std::string name = Framework::LanguageName(language);
    SCOPED_TRACE(name);
    UseLanguage(language);
    // Remembered before the dialog opens, to compare with the top group once it has closed.
    const UI::UIGroupPtr under = ModMenu::Ins()->TopGroup();
    QRCodeDialog* dialog = QRCodeDialog::Show(url);
    ASSERT_NE(dialog, nullptr);
    // Gives the dialog time to settle before its layout is measured and drawn.
    Frames(40);
    Engine::GameObject* content = dialog->Content();
    // Both layout checks return text, and an empty result means nothing was found, so a failure
    // prints the offending items.
    EXPECT_EQ(UI::Testing::TextsCovered(content), "");
    EXPECT_EQ(UI::Testing::OutsideOf(content, 20, {"Ribbon"}), "");
    // The language and process id in the name keep parallel runs from overwriting each other's
    // picture.
    const std::filesystem::path png =
        std::filesystem::temp_directory_path() / ("qr_code_dialog_" + name + "_" + std::to_string(::getpid()) + ".png");
    UI::Testing::DrawOneFrame(*app);
    ASSERT_TRUE(app->SaveScreenshot(png.string()));
    // Reading the saved picture tests the code as it appears on screen, including its drawn size
    // and anything covering it, not just the encoding.
    const Framework::Testing::QRRead read = Framework::Testing::ReadQRCodeInPicture(png.string());
    EXPECT_TRUE(read.ok) << "the drawn screen shows a readable code";
    EXPECT_EQ(read.bytes, url);
    // Setting the variable to any value keeps the pictures for inspection.
    if (!std::getenv("GAME_KEEP_SCREENSHOT")) std::filesystem::remove(png);
    ASSERT_TRUE(UI::Testing::ScreenDriver(dialog->gameObject()).Click("Content/BtnBack"));
    Frames(40);
    // The same group must be on top again, which also gives the next language the same starting
    // point.
    EXPECT_EQ(ModMenu::Ins()->TopGroup(), under);
  }
}

}  // namespace
}  // namespace GameClient::Testing
