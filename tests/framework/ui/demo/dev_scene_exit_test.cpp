// The way out of a development scene, on the stack demo: the back button and the back key leave
// once; the key leaves only when a screen's back button or a focused text field did not take it.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/app/Runtime.h"
#include "engine/platform/Input.h"
#include "tests/engine/support/SdlEvents.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Factory.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "framework/ui/demo/DevSceneExit.h"
#include "framework/ui/demo/StackDemo.h"
#include "framework/ui/demo/StackDemoScreens.h"

namespace {

using UI::StackDemoMenu;

class DevSceneExitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    UI::StackDemo::Build();
    exit_ = UI::DevSceneExit::Create([this] { ++exits_; });
    Frames(5);
  }
  void Frames(int frames) { runtime_.StepFrames(frames, 0.02); }
  void PressKey(SDL_Scancode key) {
    UI::Testing::TapKey(key, [&] { Frames(1); });
  }
  // A click at the centre of `object`, through the UI's routing (an overlay on top would take it).
  void Click(Engine::GameObject* object) {
    ASSERT_NE(object, nullptr);
    UI::UISystem::Get().UpdateLayout();
    const Engine::Rect area = object->GetComponent<UI::RectTransform>()->WorldRect();
    UI::UISystem::Get().Events().Click({area.x + area.w / 2, area.y + area.h / 2});
    Frames(1);
  }
  static Engine::GameObject* Top() { return StackDemoMenu::Ins()->TopGroup()->Items.back().Instance.Get(); }

  Engine::Runtime runtime_;
  UI::DevSceneExit* exit_ = nullptr;
  int exits_ = 0;
};

TEST_F(DevSceneExitTest, TheBackButtonLeavesOnceHoweverOftenItIsPressed) {
  Engine::GameObject* back = exit_->gameObject()->Find("BtnBack");
  Click(back);
  Click(back);
  EXPECT_EQ(exits_, 1);
}

TEST_F(DevSceneExitTest, TheBackKeyLeavesWhenNothingInTheSceneTakesIt) {
  for (const SDL_Scancode key : {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_AC_BACK}) {
    exits_ = 0;
    Engine::GameObject::Destroy(exit_->gameObject());
    exit_ = UI::DevSceneExit::Create([this] { ++exits_; });
    Frames(1);
    PressKey(key);
    EXPECT_EQ(exits_, 1) << "scancode " << key;
  }
}

TEST_F(DevSceneExitTest, ACoveringPageTakesTheBackKeyFirst) {
  Top()->Find("Panel/BtnPage")->GetComponent<UI::Button>()->Press();
  Frames(30);
  ASSERT_EQ(StackDemoMenu::Ins()->PageCount(), 2);
  PressKey(SDL_SCANCODE_ESCAPE);
  Frames(30);
  EXPECT_EQ(exits_, 0);
  EXPECT_EQ(StackDemoMenu::Ins()->PageCount(), 1) << "the page's back button went back";
  PressKey(SDL_SCANCODE_ESCAPE);
  EXPECT_EQ(exits_, 1);
}

TEST_F(DevSceneExitTest, AFocusedTextFieldKeepsEscapeForItself) {
  Engine::GameObject* canvas = UI::Factory::RootCanvas("Form", 500);
  UI::InputField* field = UI::Factory::MakeInputField(canvas, "InputName", "name");
  Frames(1);
  Click(field->gameObject());
  ASSERT_EQ(UI::UISystem::Get().Events().Selected(), field->gameObject());
  PressKey(SDL_SCANCODE_ESCAPE);
  EXPECT_EQ(exits_, 0);
}

}  // namespace
