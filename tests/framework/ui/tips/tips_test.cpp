/*
 * Drives the toast, wait cover, black fade and back button through a real frame loop and screen
 * stack. A test shows something, advances simulated time in steps of 0.02 s, then reads alpha,
 * active state or the stack's top group. The toast is tested with game time stopped, while the
 * black fade must stop together with it. The back button tests build their screens from registered
 * factories and send either a key event or a click, with a frame after each input before the stack
 * is checked.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/platform/Input.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/time/Time.h"
#include "framework/ui/tips/Black.h"
#include "framework/ui/tips/CommonTip.h"
#include "framework/ui/tips/MenuBackBtn.h"
#include "framework/ui/tips/ModTip.h"
#include "framework/ui/tips/UIFadeIn.h"
#include "framework/ui/tips/WaitTip.h"
#include "tests/engine/support/ScreenDriver.h"
#include "tests/framework/ui/stack/StackTestScreens.h"
#include "tests/engine/support/ErrorLines.h"

namespace {

using StackTest::StackFixture;

class TipsTest : public ::testing::Test {
 protected:
  // Runs once after the last test of the suite, not after each one, because screen factories are
  // registered by name and outlast a single fixture.
  static void TearDownTestSuite() { StackTest::UnregisterScreens(); }
  void SetUp() override {
    // The toast needs this tip stack: with the ModTip object gone, Show only logs an error, as a
    // later test checks.
    Engine::GameObject* tipRoot = Engine::GameObject::Create("ModTip");
    tipRoot->AddComponent<UI::Canvas>()->sortingOrder = 1000;
    tipRoot->AddComponent<UI::ModTip>();
  }
  // Adding 0.5 before the cast rounds to the nearest whole frame, so 0.12 s gives 6 frames even if
  // the division lands just below 6.
  void Seconds(double seconds) { f.runtime.StepFrames(static_cast<int>(seconds / 0.02 + 0.5), 0.02); }
  // Dereferences Ins() unchecked, so a toast must have been shown before this or ToastShown is
  // called.
  static float ToastAlpha() { return UI::CommonTip::Ins()->CanvasGroup->alpha; }
  static bool ToastShown() { return UI::CommonTip::Ins()->gameObject()->ActiveSelf(); }

  // Being a member, it is built before SetUp runs, so the runtime and the stack exist when the tip
  // root is created.
  StackFixture f;
};

TEST_F(TipsTest, ToastFadesOnTheUnscaledClockWhileTheTimeScaleIsZero) {
  Engine::Time::SetTimeScale(0);
  // One frame runs at time scale zero before the toast starts, so no part of the fade can profit
  // from scaled time.
  f.runtime.Step(0.02);
  UI::CommonTip::Show("hello");
  ASSERT_NE(UI::CommonTip::Ins(), nullptr);
  EXPECT_EQ(UI::CommonTip::Ins()->Content->text, "hello");
  EXPECT_FLOAT_EQ(ToastAlpha(), 0.0f);
  Seconds(0.1);
  EXPECT_GT(ToastAlpha(), 0.3f);
  EXPECT_LT(ToastAlpha(), 1.0f);
  Seconds(0.12);
  EXPECT_FLOAT_EQ(ToastAlpha(), 1.0f);
  Seconds(1.1);  // still holding at 1.32 s
  EXPECT_FLOAT_EQ(ToastAlpha(), 1.0f);
  Seconds(0.4);  // fading out
  EXPECT_LT(ToastAlpha(), 1.0f);
  EXPECT_TRUE(ToastShown());
  Seconds(0.3);  // past 2.0 s
  EXPECT_FALSE(ToastShown());
  EXPECT_FLOAT_EQ(Engine::Time::DeltaTime(), 0.0f) << "game time stood still all along";
}

TEST_F(TipsTest, ASecondToastReplacesTheFirstAndStaysItsFullTime) {
  UI::CommonTip::Show("first");
  Seconds(0.5);
  UI::CommonTip::Show("second");
  EXPECT_EQ(UI::CommonTip::Ins()->Content->text, "second");
  EXPECT_FLOAT_EQ(ToastAlpha(), 0.0f) << "restarts from transparent";
  // This is 2.4 s after the first call, when the first toast's own time of about 2 s would have
  // run out. Still being visible shows that the second call restarted the timer.
  Seconds(1.9);
  EXPECT_TRUE(ToastShown()) << "1.9 s after the second call";
  Seconds(0.2);
  EXPECT_FALSE(ToastShown());
}

TEST_F(TipsTest, ToastWithoutATipStackIsLoggedNotShown) {
  ::Testing::ExpectErrorLines({"no tip stack"});
  UI::ModTip::Ins()->gameObject()->SetActive(false);
  Engine::GameObject::Destroy(UI::ModTip::Ins()->gameObject());
  // The frame lets the destruction finish, so that Ins() is null before Show is tried.
  f.runtime.Step(0.02);
  ASSERT_EQ(UI::ModTip::Ins(), nullptr);
  Engine::Log::Capture capture;
  UI::CommonTip::Show("lost");
  EXPECT_TRUE(capture.Contains("no tip stack"));
}

TEST_F(TipsTest, WaitTipBlocksAtOnceAndShowsOnlyAfterOneSecond) {
  UI::WaitTip* tip = UI::WaitTip::Create(nullptr);
  UI::WaitTip::Show();
  EXPECT_TRUE(tip->gameObject()->ActiveSelf()) << "blocks input from the start";
  Seconds(0.6);
  UI::WaitTip::Hide();
  EXPECT_FALSE(tip->gameObject()->ActiveSelf());
  // By now 1.6 s have passed since the first Show. An alpha of zero proves that Hide cancelled the
  // pending appearance and did not merely postpone it.
  Seconds(1.0);
  EXPECT_FLOAT_EQ(tip->CanvasGroup->alpha, 0.0f);

  UI::WaitTip::Show();
  Seconds(0.9);
  EXPECT_FLOAT_EQ(tip->CanvasGroup->alpha, 0.0f) << "the next Show waits a full second again";
  Seconds(0.3);
  EXPECT_FLOAT_EQ(tip->CanvasGroup->alpha, 1.0f);
  UI::WaitTip::Hide();
  EXPECT_FLOAT_EQ(tip->CanvasGroup->alpha, 0.0f);
}

TEST_F(TipsTest, BlackFadeRunsOnScaledTimeAndRestartsFromBlack) {
  UI::Black* black = UI::Black::Create(nullptr);
  int done = 0;
  UI::Black::FadeIn(0.5f, [&] { ++done; });
  EXPECT_TRUE(black->gameObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(black->CanvasGroup->alpha, 1.0f);
  Seconds(0.3);
  UI::Black::FadeIn(0.5f, [&] { ++done; });  // restarts
  EXPECT_FLOAT_EQ(black->CanvasGroup->alpha, 1.0f);
  Engine::Time::SetTimeScale(0);
  Seconds(1.0);
  EXPECT_FLOAT_EQ(black->CanvasGroup->alpha, 1.0f) << "scaled clock: paused with the game";
  Engine::Time::SetTimeScale(1);
  // Pausing used up none of the restarted 0.5 s fade, so 0.6 s of running time is enough to end
  // it. Both calls raise the same counter, so a callback from the first fade would make it 2.
  Seconds(0.6);
  EXPECT_FALSE(black->gameObject()->ActiveSelf());
  EXPECT_EQ(done, 1) << "the stopped fade never calls back";

  bool dark = false;
  UI::Black::FadeOutIn(1.0f, [&] { dark = true; }, [&] { ++done; });
  EXPECT_FLOAT_EQ(black->CanvasGroup->alpha, 0.0f);
  // The 1.0 s is split into two halves. 0.52 s is 26 frames, one past the middle, where the first
  // callback fires; the second 0.52 s passes the end.
  Seconds(0.52);
  EXPECT_TRUE(dark);
  Seconds(0.52);
  EXPECT_EQ(done, 2);
}

TEST_F(TipsTest, FadeInScreenFadesOnShowAndOnReturnFromCover) {
  UI::Black* black = UI::Black::Create(nullptr);
  StackTest::RegisteredScreens().push_back("FadeScreen");
  UI::UIPrefabs::Register("FadeScreen", [](Engine::GameObject* parent) {
    auto* o = Engine::GameObject::Create("FadeScreen", parent);
    o->AddComponent<UI::UIFadeIn>()->onlyOnResume = true;
    return o;
  });
  StackTest::RegisterScreen("P", "P");
  f.stack->Cover({"FadeScreen"});
  EXPECT_FALSE(black->gameObject()->ActiveSelf()) << "onlyOnResume: no fade on show";
  f.stack->Cover({"P"});
  // No frame is run after Back, so the checks below see the fade at its starting value, fully
  // black.
  f.stack->Back(true);
  EXPECT_TRUE(black->gameObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(black->CanvasGroup->alpha, 1.0f);
}

// A full-screen page with a back button "Back" in its top-left corner.
void RegisterWithBackButton(const std::string& name) {
  StackTest::RegisteredScreens().push_back(name);
  // The name is captured by value because the factory runs later, when the caller's temporary
  // string no longer exists.
  UI::UIPrefabs::Register(name, [name](Engine::GameObject* parent) {
    auto* o = UI::Factory::Stretched(name, parent);
    o->AddComponent<UI::Image>();  // the page itself takes the presses that miss its buttons
    o->AddComponent<StackTest::LogScreen>(name);
    Engine::GameObject* back = UI::Factory::Element("Back", o, {120, 120});
    back->GetComponent<UI::RectTransform>()->anchoredPosition = {-400, 800};
    back->AddComponent<UI::Image>();
    back->AddComponent<UI::MenuBackBtn>();
    return o;
  });
}

void PressEscape() {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
  event.key.state = SDL_PRESSED;
  Engine::Input::HandleEvent(event);
  // The release follows at once, so the key is not left held and the next call is a fresh press.
  SDL_Event up = event;
  up.type = SDL_KEYUP;
  up.key.state = SDL_RELEASED;
  Engine::Input::HandleEvent(up);
}

TEST_F(TipsTest, OneBackKeyPressMakesOneBackAndNeverPopsTheBottomPage) {
  RegisterWithBackButton("Home");
  RegisterWithBackButton("Page");
  RegisterWithBackButton("Dialog");
  auto home = f.stack->Cover({"Home"});
  f.stack->Cover({"Page"});
  // The overlay adds a second group to the top page instead of a new page, so the stack now has
  // two pages and three groups. All three screens carry a back button, yet each key press may
  // remove just one group.
  f.stack->Overlay({"Dialog"});
  f.runtime.Step(0.02);

  PressEscape();
  f.runtime.Step(0.02);
  EXPECT_EQ(f.stack->PageCount(), 2);
  EXPECT_EQ(f.stack->TopPage()->Groups.size(), 1u) << "only the dialog went";

  PressEscape();
  f.runtime.Step(0.02);
  EXPECT_EQ(f.stack->PageCount(), 1);
  EXPECT_EQ(f.stack->TopGroup(), home);

  PressEscape();
  f.runtime.Step(0.02);
  EXPECT_EQ(f.stack->TopGroup(), home) << "the home page stays";
}

TEST_F(TipsTest, BackButtonClickRemovesItsOwnScreen) {
  RegisterWithBackButton("Home");
  RegisterWithBackButton("Dialog");
  auto home = f.stack->Cover({"Home"});
  auto dialog = f.stack->Overlay({"Dialog"});
  f.runtime.Step(0.02);
  UI::Testing::ScreenDriver homePage(home->Items[0].Instance.Get());
  // The dialog covers the page: its button cannot be pressed, the dialog's can.
  ::testing::TestPartResultArray covered;
  {
    ::testing::ScopedFakeTestPartResultReporter reporter(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &covered);
    // Click reports a test failure of its own when the button cannot be reached. The reporter
    // diverts it into `covered`, so the expected refusal does not fail this test, and the
    // enclosing braces restore normal reporting before the checks that follow.
    EXPECT_FALSE(homePage.Click("Back"));
  }
  EXPECT_EQ(covered.size(), 1);
  EXPECT_EQ(f.stack->TopGroup(), dialog);
  ASSERT_TRUE(UI::Testing::ScreenDriver(dialog->Items[0].Instance.Get()).Click("Back"));
  f.runtime.Step(0.02);
  EXPECT_EQ(f.stack->TopGroup(), home);
  ASSERT_TRUE(homePage.Click("Back"));
  f.runtime.Step(0.02);
  EXPECT_EQ(f.stack->TopGroup(), home) << "the home page stays";
}

}  // namespace
