// Drives the stack demo scene headless through its buttons, as a player would.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/app/Runtime.h"
#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "tests/engine/support/SdlEvents.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/demo/StackDemo.h"
#include "framework/ui/demo/StackDemoScreens.h"
#include "framework/ui/tips/Black.h"
#include "framework/ui/tips/CommonTip.h"

namespace {

using UI::StackDemoMenu;

// Owns the Runtime as a member, so it exists before SetUp builds the demo scene, and each test
// gets a freshly built demo. Tests reach the screens through the menu's top group, which changes
// as buttons are pressed.
class StackDemoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    UI::StackDemo::Build();
    Seconds(0.1);
  }
  // Adding 0.5 rounds to the nearest step, so a quotient such as 29.999 still gives 30 frames.
  // Seconds(0.1) runs 5 frames and Seconds(0.5) runs 25.
  void Seconds(double seconds) { runtime_.StepFrames(static_cast<int>(seconds / 0.02 + 0.5), 0.02); }
  static StackDemoMenu& Menu() { return *StackDemoMenu::Ins(); }
  // The object of the top group's last item (the dialog, or the page).
  static Engine::GameObject* Top() { return Menu().TopGroup()->Items.back().Instance.Get(); }
  // Presses the button component directly, without a pointer position, then runs one frame. A
  // failed ASSERT leaves only this helper; the calling test carries on with the failure recorded.
  void Press(Engine::GameObject* screen, const char* path) {
    Engine::GameObject* object = screen->Find(path);
    ASSERT_NE(object, nullptr) << path;
    auto* button = object->GetComponent<UI::Button>();
    ASSERT_NE(button, nullptr) << path;
    button->Press();
    runtime_.Step(0.02);
  }
  void PressEscape() {
    UI::Testing::TapKey(SDL_SCANCODE_ESCAPE, [&] { runtime_.Step(0.02); });
  }

  Engine::Runtime runtime_;
};

TEST_F(StackDemoTest, TemplatesLoadAndTheHomePageComesUp) {
  EXPECT_EQ(Menu().PageCount(), 1);
  ASSERT_NE(UI::StackDemoHome::Ins(), nullptr);
  EXPECT_EQ(Menu().TopGroup(), UI::StackDemoHome::Group);
}

TEST_F(StackDemoTest, DialogsToastBackAndBackToThroughTheButtons) {
  Engine::Log::Capture capture;
  // Kept because Top() follows the stack, while later steps need the home page itself, even when
  // it is covered.
  Engine::GameObject* home = Top();

  Press(home, "Panel/BtnDialog");
  auto dialogGroup = Menu().TopGroup();
  ASSERT_EQ(dialogGroup->Items.size(), 2u) << "backdrop and dialog";
  EXPECT_EQ(dialogGroup->Items[0].Prefab->name, "UI/BlackBg");
  // Neighbouring items are 20 orders apart: the backdrop gets 20 and the dialog 40, so the dialog
  // draws above it.
  EXPECT_EQ(dialogGroup->Items[0].SortingOrder, 20);
  EXPECT_EQ(dialogGroup->Items[1].SortingOrder, 40);
  auto* dialog = Top()->GetComponent<UI::StackDemoDialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->Number(), 1) << "typed arguments arrived";
  EXPECT_EQ(Top()->Find("Content/TxtTitle")->GetComponent<UI::Text>()->text, "Dialog #1");
  // Gives the opening animation 30 frames to finish before the scale is compared with 1.
  Seconds(0.6);
  EXPECT_NEAR(dialog->Content()->transform().LocalScale().x, 1.0f, 1e-3);

  Press(Top(), "Content/BtnSecond");
  Engine::GameObject* second = Top();
  ASSERT_NE(second->GetComponent<UI::StackDemoSecond>(), nullptr);
  Press(second, "Content/BtnToast");
  ASSERT_NE(UI::CommonTip::Ins(), nullptr);
  EXPECT_TRUE(UI::CommonTip::Ins()->gameObject()->ActiveSelf());

  PressEscape();  // the second dialog's back button answers, alone
  // Getting the same group back shows that Escape removed exactly one group and left the first
  // dialog open.
  EXPECT_EQ(Menu().TopGroup(), dialogGroup);

  Press(Top(), "Content/BtnClose");
  // Top() is looked up again and must still be the closing dialog, or its button would not be
  // found. The checks after the wait show that the second press took nothing further off the
  // stack.
  Press(Top(), "Content/BtnClose");  // a double tap while popping out
  Seconds(0.5);
  EXPECT_EQ(Menu().TopGroup(), UI::StackDemoHome::Group);
  EXPECT_EQ(Menu().PageCount(), 1);

  Press(home, "Panel/BtnPage");
  EXPECT_EQ(Menu().PageCount(), 2);
  EXPECT_FALSE(home->ActiveSelf()) << "the covered home page is hidden";
  EXPECT_TRUE(UI::Black::Ins()->gameObject()->ActiveSelf()) << "the page fades in from black";
  Press(Top(), "Panel/BtnDialog");
  Seconds(0.5);
  // Pressed from a dialog on the second page, so both that dialog and its page must go: the page
  // count falls from 2 to 1.
  Press(Top(), "Content/BtnHome");  // BackToHome through the covering page
  Seconds(0.5);
  EXPECT_EQ(Menu().PageCount(), 1);
  EXPECT_EQ(Menu().TopGroup(), UI::StackDemoHome::Group);
  EXPECT_TRUE(home->ActiveSelf());

  Press(home, "Panel/BtnPage");
  Press(Top(), "Panel/BtnHome");  // BackTo the home group
  EXPECT_EQ(Menu().PageCount(), 1);

  PressEscape();  // nothing answers on the home page, and it is never removed
  EXPECT_EQ(Menu().TopGroup(), UI::StackDemoHome::Group);
  // The expected count is 1 although a dialog was also opened from the covering page; only the
  // press on the home page's own button shows up here.
  EXPECT_EQ(Top()->Find("Panel/TxtStatus")->GetComponent<UI::Text>()->text,
            "Pages: 1   dialogs opened: 1");
  // The capture has been active since the first line of the test, so a message logged at any step
  // of the walk fails here.
  EXPECT_TRUE(capture.Text().empty()) << "nothing went wrong on the way:\n" << capture.Text();
}

}  // namespace
