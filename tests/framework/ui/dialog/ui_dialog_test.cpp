/*
 * Opens dialogs on a real screen stack and steps frames to check their pop-in, their pop-out and
 * what is left on the stack afterwards. Prefabs are registered by name once for the suite, and
 * each test then overlays a backdrop and a dialog as one group. Closing only starts the pop-out,
 * and the group leaves some frames later, so a test must let time pass before it looks at the
 * stack. The last tests connect a dialog's way out to a popup queue through UIQueueCallBack.
 */
#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "framework/ui/dialog/UIDialog.h"
#include "framework/ui/dialog/UIQueue.h"
#include "framework/ui/dialog/UIQueueDialog.h"
#include "tests/framework/ui/stack/StackTestScreens.h"

namespace {

using StackTest::RegisterScreen;
using StackTest::StackFixture;

// Joins the closing behaviour of one base with the queue callback of the other, so that leaving
// the stack by any route can report to a queue.
class TestDialog : public UI::UIDialog, public UI::UIQueueDialog {};

// "UI/TestDialog": a dialog object whose first child is its content.
void RegisterDialog(const std::string& name) {
  StackTest::RegisteredScreens().push_back(name);
  // The name is captured by value because the builder runs later, when the stack opens the screen,
  // and by then the argument is gone.
  UI::UIPrefabs::Register(name, [name](Engine::GameObject* parent) {
    Engine::GameObject* root = Engine::GameObject::Create(name, parent);
    // The child is made before the component is added, so the dialog finds its content as soon as
    // it starts.
    Engine::GameObject::Create("Content", root);
    root->AddComponent<TestDialog>();
    return root;
  });
}

class UIDialogTest : public ::testing::Test {
 protected:
  static void TearDownTestSuite() { StackTest::UnregisterScreens(); }
  static void SetUpTestSuite() {
    RegisterScreen("Home", "Home");
    RegisterScreen("P", "P");
    RegisterScreen("UI/BlackBg", "BlackBg");
    RegisterDialog("UI/TestDialog");
    RegisterDialog("UI/OtherDialog");
  }
  TestDialog* Open(const char* name = "UI/TestDialog") {
    auto group = f.stack->Overlay({"UI/BlackBg", name});
    // The backdrop is first in the group and the dialog second, so the last item is the dialog.
    // The two leave together.
    return group->Items.back().Instance->GetComponent<TestDialog>();
  }
  static float ContentScale(TestDialog* dialog) {
    return dialog->Content()->transform().LocalScale().x;
  }
  // Adding 0.5 rounds to the nearest frame, so a quotient just below a whole number does not lose
  // one: 0.5 s is 25 frames and 0.32 s is 16.
  void Seconds(double seconds) { f.runtime.StepFrames(static_cast<int>(seconds / 0.02 + 0.5), 0.02); }

  StackFixture f;
};

TEST_F(UIDialogTest, PopsInOnTheUnscaledClockWhileTheGameIsPaused) {
  f.stack->Cover({"Home"});
  Engine::Time::SetTimeScale(0);
  TestDialog* dialog = Open();
  EXPECT_FLOAT_EQ(ContentScale(dialog), 0.0f);
  Seconds(0.3);
  // At 0.3 s the content has grown past full size to 1.05; it settles at 1 within the next 0.2 s.
  // With the time scale at 0, a scaled clock would leave it at 0.
  EXPECT_NEAR(ContentScale(dialog), 1.05f, 0.01f);
  Seconds(0.2);
  EXPECT_NEAR(ContentScale(dialog), 1.0f, 0.001f);
}

TEST_F(UIDialogTest, DoubleCloseRemovesOnlyTheDialogAndNeverTheHomePage) {
  auto home = f.stack->Cover({"Home"});
  TestDialog* dialog = Open();
  Seconds(0.5);
  dialog->Close();
  // A second removal would take away whatever is on top once the dialog has gone, which here is
  // the home page.
  dialog->Close();  // a double tap
  EXPECT_TRUE(dialog->IsClosing());
  Seconds(0.5);
  EXPECT_EQ(f.stack->PageCount(), 1);
  EXPECT_EQ(f.stack->TopGroup(), home);
}

TEST_F(UIDialogTest, CloseRemovesItsOwnGroupEvenWhenAnotherIsOnTop) {
  f.stack->Cover({"Home"});
  TestDialog* lower = Open();
  TestDialog* upper = Open("UI/OtherDialog");
  lower->Close();
  Seconds(0.5);
  EXPECT_EQ(f.stack->TopGroup(), upper->Group());
  // Three groups were open on one page and only the lower dialog's has left, so two remain.
  EXPECT_EQ(f.stack->TopPage()->Groups.size(), 2u) << "home and the upper dialog remain";
}

TEST_F(UIDialogTest, PopOutRunsBeforeTheGroupLeaves) {
  f.stack->Cover({"Home"});
  TestDialog* dialog = Open();
  Seconds(0.5);
  // The group is fetched before closing, so the last check need not go through a dialog that has
  // already left the stack.
  auto group = dialog->Group();
  dialog->Close();
  Seconds(0.1);
  EXPECT_TRUE(group->IsOnStack());
  EXPECT_NEAR(ContentScale(dialog), 1.05f, 0.01f);
  Seconds(0.32);
  EXPECT_FALSE(group->IsOnStack());
}

TEST_F(UIDialogTest, BackToHomeReturnsToTheHomeGroupThroughCoveredPages) {
  auto home = f.stack->Cover({"Home"});
  // BackToHome needs to know its target. Home and P are separate pages with the dialog above P, so
  // both P and the dialog must go to leave one page.
  f.stack->SetHomeGroup(home);
  f.stack->Cover({"P"});
  TestDialog* dialog = Open();
  dialog->BackToHome();
  Seconds(0.5);
  EXPECT_EQ(f.stack->PageCount(), 1);
  EXPECT_EQ(f.stack->TopGroup(), home);
}

TEST_F(UIDialogTest, QueuedDialogReportsDoneOnEveryWayOut) {
  f.stack->Cover({"Home"});
  int done = 0;
  // 1. Close
  TestDialog* dialog = Open();
  dialog->UIQueueCallBack = [&] { ++done; };
  dialog->Close();
  Seconds(0.5);
  EXPECT_EQ(done, 1);
  // 2. Someone else's Back
  dialog = Open();
  dialog->UIQueueCallBack = [&] { ++done; };
  f.stack->Back(true);
  // No frames are stepped here: the callback must run inside Back itself.
  EXPECT_EQ(done, 2);
  // 3. BackToHome, and a Close racing it
  dialog = Open();
  dialog->UIQueueCallBack = [&] { ++done; };
  dialog->BackToHome();
  // Both calls end the same dialog, so the count may rise by one only, from 2 to 3.
  dialog->Close();
  Seconds(0.5);
  EXPECT_EQ(done, 3);
}

TEST_F(UIDialogTest, QueueMovesOnWhenItsDialogIsClosed) {
  f.stack->Cover({"Home"});
  UI::UIQueue queue;
  int opened = 0;
  auto show = [&](UI::UIQueueItem::Done queueDone) {
    ++opened;
    // The queue's done becomes the dialog's callback, so the queue moves on only when this dialog
    // has left the stack.
    Open()->UIQueueCallBack = std::move(queueDone);
  };
  queue.InQueue({UI::QueueEnumType::HeroUnlock, show});
  queue.InQueue({UI::QueueEnumType::HeroUnlock, show});
  queue.Trigger();
  EXPECT_EQ(opened, 1);
  f.stack->TopGroup()->Items.back().Instance->GetComponent<TestDialog>()->Close();
  // About 0.4 s for the pop-out, then the queue's 0.2 s gap with a little to spare.
  Seconds(0.4 + 0.25);
  EXPECT_EQ(opened, 2);
}

}  // namespace
