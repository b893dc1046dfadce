// Keyboard focus through the real input routing: arrow keys over the stack demo's home page
// and a dialog on it, Enter pressing the focused button, the frame, and the neighbour search.

#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/app/Runtime.h"
#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "tests/engine/support/SdlEvents.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/ui/demo/StackDemo.h"
#include "framework/ui/demo/StackDemoScreens.h"
#include "framework/ui/focus/FocusItem.h"
#include "framework/ui/focus/FocusManager.h"
#include "tests/engine/support/ErrorLines.h"

namespace Framework {
namespace {

void Key(SDL_Scancode code) {
  UI::Testing::TapKey(code, [&] { Engine::Runtime::Get().Step(0.02); });
}

std::string FocusedName() {
  Engine::GameObject* item = FocusManager::Ins().CurrentFocusItem();
  return item ? item->Name() : "(none)";
}

class FocusManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    UI::StackDemo::Build();
    runtime_.StepFrames(5, 0.02);
  }
  static Engine::GameObject* Top() { return UI::StackDemoMenu::Ins()->TopGroup()->Items.back().Instance.Get(); }
  std::vector<std::string> FocusableNames() {
    std::vector<std::string> names;
    for (FocusItem* item : FocusManager::Ins().Focusables()) names.push_back(item->gameObject()->Name());
    return names;
  }

  Engine::Runtime runtime_;
};

TEST_F(FocusManagerTest, SwitchedOffItFocusesNothingAndIgnoresTheKeys) {
  Key(SDL_SCANCODE_DOWN);
  Key(SDL_SCANCODE_RETURN);
  EXPECT_EQ(FocusManager::Ins().CurrentFocusItem(), nullptr);
  EXPECT_EQ(UI::StackDemoMenu::Ins()->TopGroup(), UI::StackDemoHome::Group);
}

TEST_F(FocusManagerTest, ArrowsMoveOverTheHomePageAndADialogAndEnterPresses) {
  FocusManager::Ins().SetEnable(true);
  runtime_.StepFrames(4, 0.02);  // items register two frames after they appear
  EXPECT_EQ(FocusableNames(), (std::vector<std::string>{"BtnDialog", "BtnToast", "BtnPage", "BtnWait"}));
  EXPECT_EQ(FocusedName(), "BtnDialog");
  EXPECT_FALSE(FocusManager::Ins().FrameVisible());  // until a focus key is used

  // The home page's buttons stand in a column: down walks it, up comes back.
  Key(SDL_SCANCODE_DOWN);
  EXPECT_EQ(FocusedName(), "BtnToast");
  EXPECT_TRUE(FocusManager::Ins().FrameVisible());
  Key(SDL_SCANCODE_DOWN);
  Key(SDL_SCANCODE_DOWN);
  EXPECT_EQ(FocusedName(), "BtnWait");
  Key(SDL_SCANCODE_DOWN);  // nothing below: the focus stays
  EXPECT_EQ(FocusedName(), "BtnWait");
  Key(SDL_SCANCODE_UP);
  Key(SDL_SCANCODE_UP);
  Key(SDL_SCANCODE_UP);
  EXPECT_EQ(FocusedName(), "BtnDialog");

  // Enter opens the dialog; its backdrop leaves only the dialog's buttons focusable.
  Key(SDL_SCANCODE_RETURN);
  runtime_.StepFrames(30, 0.02);
  ASSERT_NE(Top()->GetComponent<UI::StackDemoDialog>(), nullptr);
  const std::vector<std::string> dialogButtons = FocusableNames();
  EXPECT_EQ(dialogButtons, (std::vector<std::string>{"BtnSecond", "BtnHome", "BtnClose"}));
  EXPECT_EQ(FocusedName(), "BtnSecond");
  for (int i = 0; i < 6 && FocusedName() != "BtnClose"; ++i) Key(SDL_SCANCODE_RIGHT);
  for (int i = 0; i < 6 && FocusedName() != "BtnClose"; ++i) Key(SDL_SCANCODE_DOWN);
  ASSERT_EQ(FocusedName(), "BtnClose");

  // Enter on Close: the dialog leaves and the focus returns to the home page.
  Key(SDL_SCANCODE_RETURN);
  runtime_.StepFrames(40, 0.02);
  EXPECT_EQ(UI::StackDemoMenu::Ins()->TopGroup(), UI::StackDemoHome::Group);
  EXPECT_EQ(FocusedName(), "BtnDialog");

  // A mouse press hides the frame; the focus stays for the next key.
  SDL_Event press{};
  press.type = SDL_MOUSEBUTTONDOWN;
  press.button.button = SDL_BUTTON_LEFT;
  press.button.x = 1;
  press.button.y = 1;
  Engine::Input::HandleEvent(press);
  runtime_.Step(0.02);
  EXPECT_FALSE(FocusManager::Ins().FrameVisible());
}

TEST_F(FocusManagerTest, AGamePadsDpadAndAButtonDriveItLikeTheKeys) {
  FocusManager::Ins().SetEnable(true);
  runtime_.StepFrames(4, 0.02);  // items register two frames after they appear
  auto pad = [&](Uint8 button) {
    SDL_Event event{};
    event.type = SDL_CONTROLLERBUTTONDOWN;
    event.cbutton.button = button;
    Engine::Input::HandleEvent(event);
    runtime_.Step(0.02);
    event.type = SDL_CONTROLLERBUTTONUP;
    Engine::Input::HandleEvent(event);
    runtime_.Step(0.02);
  };
  pad(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  EXPECT_EQ(FocusedName(), "BtnToast");
  pad(SDL_CONTROLLER_BUTTON_DPAD_UP);
  pad(SDL_CONTROLLER_BUTTON_A);
  runtime_.StepFrames(30, 0.02);
  EXPECT_NE(Top()->GetComponent<UI::StackDemoDialog>(), nullptr);
}

TEST(FocusSearchTest, PicksTheBestPlacedNeighbour) {
  ::Testing::ExpectErrorLines({"找到完全重合的点，跳过twin"});
  using C = FocusCandidate;
  const int parentA = 0, parentB = 0;
  // A row of three, one off to the lower right, one exactly on top of the first.
  std::vector<C> row = {{{100, 100}, &parentA, nullptr, nullptr, true, "a"},
                        {{400, 100}, &parentA, nullptr, nullptr, true, "b"},
                        {{700, 100}, &parentA, nullptr, nullptr, true, "c"},
                        {{420, 500}, &parentB, nullptr, nullptr, true, "d"},
                        {{100, 100}, &parentA, nullptr, nullptr, true, "twin"}};
  EXPECT_EQ(SearchFocus(row, 0, FocusDirType::Right), 1);  // the nearer of two in line
  EXPECT_EQ(SearchFocus(row, 1, FocusDirType::Left), 0);   // not its twin: same score, earlier
  EXPECT_EQ(SearchFocus(row, 1, FocusDirType::Down), 3);
  EXPECT_EQ(SearchFocus(row, 0, FocusDirType::Up), -1);
  row[1].active = false;
  EXPECT_EQ(SearchFocus(row, 0, FocusDirType::Right), 2);
  // A coincident candidate is never chosen; with a negative threshold it is logged.
  Engine::Log::Capture log;
  FocusWeights loose;
  loose.dot = -2.0f;
  EXPECT_NE(SearchFocus(row, 0, FocusDirType::Right, loose), 4);
  EXPECT_TRUE(log.Contains("找到完全重合的点，跳过twin"));
}

}  // namespace
}  // namespace Framework
