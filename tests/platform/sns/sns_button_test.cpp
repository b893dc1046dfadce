/*
 * Checks that a connect button follows the host's answer: a failure leaves it usable, while a
 * success disables it and stores a flag in the settings. That flag outlives the button, so a
 * button created while it is set comes up disabled. SetUp and TearDown both clear it to keep the
 * tests independent.
 */
#include <gtest/gtest.h>

#include "client/core/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Factory.h"
#include "framework/storage/KeySettings.h"
#include "platform/sns/SNSButton.h"
#include "tests/engine/support/ScreenDriver.h"
#include "tests/platform/PlatformFixture.h"

namespace GameClient {
namespace {

class SNSButtonTest : public Testing::PlatformFixture {
 protected:
  void SetUp() override {
    PlatformFixture::SetUp();
    Framework::KeySettings::LoadDefault();
    // Cleared after the defaults are loaded, so the test starts unconnected whatever they hold.
    Settings::SetBool(SNSButton::SnsState, false);
  }
  void TearDown() override {
    Settings::SetBool(SNSButton::SnsState, false);
    PlatformFixture::TearDown();
  }
  UI::Button* MakeSnsButton(const std::string& name) {
    Engine::GameObject* canvas = UI::Factory::RootCanvas("SnsTest");
    UI::Button* button = UI::Factory::MakeButton(canvas, name, "Connect");
    // The name is in place before the frame below, in which Start runs.
    button->gameObject()->AddComponent<SNSButton>()->snsName = "Twitter";
    runtime.Step(kFrame);  // Start takes the button
    return button;
  }
  void Press(UI::Button* button) {
    ASSERT_TRUE(UI::Testing::ScreenDriver::Click(button->gameObject()));
    // The condition never holds, so the wait runs to its full limit of 3.
    WaitFor([] { return false; }, 3);  // the host's answer arrives a frame later
  }
};

TEST_F(SNSButtonTest, AFailedConnectionKeepsTheButtonAndASuccessGreysItForGood) {
  BootWith();
  UI::Button* button = MakeSnsButton("BtnSns");
  EXPECT_TRUE(button->interactable());

  host->Script("connectSNS", R"({"Status":false})");
  Press(button);
  EXPECT_EQ(Toast(), "Connect Failed");
  EXPECT_TRUE(button->interactable());
  EXPECT_FALSE(Settings::GetBool(SNSButton::SnsState, false));

  // Replaces the scripted answer; pressing the same button again also shows that the failure left
  // it working.
  host->Script("connectSNS", R"({"Status":true})");
  Press(button);
  EXPECT_FALSE(button->interactable());
  EXPECT_TRUE(Settings::GetBool(SNSButton::SnsState, false));

  // A button made later (another screen, another session) starts disabled.
  EXPECT_FALSE(MakeSnsButton("BtnSnsLater")->interactable());
}

}  // namespace
}  // namespace GameClient
