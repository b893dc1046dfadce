/*
 * Checks the UI stack by the exact order in which its screens' hooks fire. The test screens append
 * each hook to one shared list; a test performs an operation and then takes the list, which also
 * empties it, so an expectation covers only what happened since the last take. Templates are
 * registered once for the suite and dropped at its end, while the fixture with its Runtime and
 * stack is rebuilt for each test. Page counts, sorting orders, parked objects and captured log
 * lines cover what the hooks cannot show.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/framework/ui/stack/StackTestScreens.h"
#include "tests/engine/support/ErrorLines.h"

namespace {

using StackTest::LogScreen;
using StackTest::RegisterScreen;
using StackTest::StackFixture;
using StackTest::TypedScreen;
using Strings = std::vector<std::string>;

class UIStackTest : public ::testing::Test {
 protected:
  static void TearDownTestSuite() { StackTest::UnregisterScreens(); }
  static void SetUpTestSuite() {
    // Template name and logged name are the same for these screens; the backdrop below logs as
    // "BlackBg", without its path.
    for (const char* name : {"Home", "B", "P", "X", "Y"}) RegisterScreen(name, name);
    RegisterScreen("UI/BlackBg", "BlackBg");
    // "A" is the typed screen, so opening it can log both Show and ShowArgs.
    RegisterScreen<TypedScreen>("A", "A");
  }
  StackFixture f;
};

TEST_F(UIStackTest, HookOrderOfCoverOverlayBackAndBackToIsExact) {
  ::Testing::ExpectErrorLines({"没有任何界面可以回退"});
  auto& stack = *f.stack;
  Engine::GameObject* payload = Engine::GameObject::Create("o");

  auto home = stack.Cover({"Home"});
  EXPECT_EQ(f.TakeLog(), (Strings{"Home.Spawned", "Home.Show(0)"}));

  // Both items are spawned before either is shown, and both receive the same three arguments. The
  // typed hook of A runs after its general one.
  auto dialog = stack.Overlay({"UI/BlackBg", "A"}, UI::MakeArgs(7, "t", payload));
  EXPECT_EQ(f.TakeLog(), (Strings{"Home.Pause(false)", "BlackBg.Spawned", "A.Spawned",
                                  "BlackBg.Show(3)", "A.Show(3)", "A.ShowArgs(7,t,o)"}));
  // Orders run on across the groups of a page in steps of 20: Home 0, backdrop 20, dialog 40.
  EXPECT_EQ(f.OrderOf(home, "Home"), 0);
  EXPECT_EQ(f.OrderOf(dialog, "UI/BlackBg"), 20);
  EXPECT_EQ(f.OrderOf(dialog, "A"), 40);
  auto* dialogCanvas = dynamic_cast<UI::Canvas*>(dialog->FindItem("A")->InstanceCanvas.Get());
  ASSERT_NE(dialogCanvas, nullptr);
  EXPECT_EQ(dialogCanvas->sortingOrder, 40);
  EXPECT_TRUE(dialogCanvas->overrideSorting);

  stack.Overlay({"B"});
  EXPECT_EQ(f.TakeLog(), (Strings{"BlackBg.Pause(false)", "A.Pause(false)", "B.Spawned", "B.Show(0)"}));

  stack.Back(true);
  EXPECT_EQ(f.TakeLog(), (Strings{"B.Close", "B.Despawn", "BlackBg.Resume(false)", "A.Resume(false)"}));

  // Covering pauses the whole page from the bottom up, including Home and the dialog's items,
  // whose groups had already been paused with false or resumed since. The argument true marks the
  // pause as coming from a cover.
  stack.Cover({"P"});
  EXPECT_EQ(f.TakeLog(), (Strings{"Home.Pause(true)", "BlackBg.Pause(true)", "A.Pause(true)",
                                  "P.Spawned", "P.Show(0)"}));
  EXPECT_FALSE(home->Items[0].Instance->ActiveSelf()) << "a covered page is hidden";

  stack.Overlay({"X"});
  stack.Overlay({"Y"});
  f.TakeLog();
  // Closing runs from the top down, Y, X and then the covering page P. Only then is the page below
  // resumed, bottom up and with true, because it had been covered.
  stack.BackTo(dialog, true);  // the home page's top group
  EXPECT_EQ(f.TakeLog(), (Strings{"Y.Close", "Y.Despawn", "X.Close", "X.Despawn", "P.Close",
                                  "P.Despawn", "Home.Resume(true)", "BlackBg.Resume(true)",
                                  "A.Resume(true)"}));
  EXPECT_TRUE(home->Items[0].Instance->ActiveSelf());
  EXPECT_EQ(stack.PageCount(), 1);
  EXPECT_EQ(f.OrderOf(dialog, "A"), 40);

  // The first call removes the dialog and the second the home page, which empties the stack.
  stack.Back(true);
  stack.Back(true);
  EXPECT_EQ(stack.PageCount(), 0);
  Engine::Log::Capture capture;
  // Discards the hooks of the two removals, so the final check sees only what Back does on an
  // empty stack: one log line and no hook.
  f.TakeLog();
  stack.Back(true);
  EXPECT_TRUE(capture.Contains("没有任何界面可以回退"));
  EXPECT_TRUE(f.TakeLog().empty());
}

TEST_F(UIStackTest, SortingOrdersStartAtTheStackCanvasOrder) {
  // The fixture's stack sits at order 0; a second stack at 100 (as the tip stack would).
  Engine::GameObject* tipRoot = Engine::GameObject::Create("ModTip");
  tipRoot->AddComponent<UI::Canvas>()->sortingOrder = 100;
  auto* tips = tipRoot->AddComponent<UI::UIMod<>>();
  auto group = tips->Overlay({"UI/BlackBg", "B"});
  // The first item takes the canvas order itself and the next adds 20, giving 100 and 120.
  EXPECT_EQ(f.OrderOf(group, "UI/BlackBg"), 100);
  EXPECT_EQ(f.OrderOf(group, "B"), 120);
}

TEST_F(UIStackTest, BackToAGroupNotOnTheStackLogsFailAndChangesNothing) {
  ::Testing::ExpectErrorLines({"fail"});
  auto& stack = *f.stack;
  stack.Cover({"Home"});
  auto dialog = stack.Overlay({"B"});
  // The test still holds the group after it has left the stack, which is the case BackTo has to
  // detect.
  stack.Back(true);  // dialog has left the stack
  f.TakeLog();
  Engine::Log::Capture capture;
  stack.BackTo(dialog, true);
  EXPECT_TRUE(capture.Contains("fail"));
  EXPECT_EQ(stack.PageCount(), 1);
  EXPECT_TRUE(f.TakeLog().empty()) << "no screen was closed";

  // A null group is tolerated as well and leaves the page in place.
  stack.BackTo(nullptr, true);
  EXPECT_EQ(stack.PageCount(), 1);
}

TEST_F(UIStackTest, OverlayOnAnEmptyStackMakesAPageAndBackRemovesIt) {
  auto& stack = *f.stack;
  stack.Overlay({"B"});
  // With no page to lie on, the overlay's group becomes a page of its own.
  EXPECT_EQ(stack.PageCount(), 1);
  stack.Back(true);
  EXPECT_EQ(stack.PageCount(), 0);
}

TEST_F(UIStackTest, CoverKeepsThePageBelowWhateverTheDestroyFlag) {
  auto& stack = *f.stack;
  auto home = stack.Cover({"Home"});
  // The flag is true here, yet the page below must stay: the count is 2, and Back resumes the
  // original Home without spawning it again.
  stack.Cover({"P"}, true);
  EXPECT_EQ(stack.PageCount(), 2);
  f.TakeLog();
  stack.Back(true);
  EXPECT_EQ(f.TakeLog(), (Strings{"P.Close", "P.Despawn", "Home.Resume(true)"}));
  EXPECT_TRUE(home->IsOnStack());
}

TEST_F(UIStackTest, BackToFromTheSamePageResumesTheGroupWithoutCover) {
  auto& stack = *f.stack;
  auto home = stack.Cover({"Home"});
  stack.Overlay({"X"});
  stack.Overlay({"Y"});
  f.TakeLog();
  stack.BackTo(home, true);
  // Home resumes with false because the groups above it were on its own page and never covered it.
  EXPECT_EQ(f.TakeLog(), (Strings{"Y.Close", "Y.Despawn", "X.Close", "X.Despawn", "Home.Resume(false)"}));
  f.TakeLog();
  stack.BackTo(home, true);  // already on top: only the orders are recomputed
  EXPECT_TRUE(f.TakeLog().empty());
}

TEST_F(UIStackTest, TypedHookWithWrongArgumentsIsLoggedAndNotCalled) {
  ::Testing::ExpectErrorLines({"OnUIShowArgs of A: argument 0 should be int",
                               "expects 3 arguments, the opener passed 1"});
  auto& stack = *f.stack;
  Engine::Log::Capture capture;
  stack.Overlay({"A"}, UI::MakeArgs("seven", "t", nullptr));
  Strings log = f.TakeLog();
  // The general hook still runs with all three arguments; only the typed one is held back when a
  // type does not match.
  EXPECT_EQ(log, (Strings{"A.Spawned", "A.Show(3)"}));
  EXPECT_TRUE(capture.Contains("OnUIShowArgs of A: argument 0 should be int"));

  capture.Clear();
  stack.Overlay({"A"}, UI::MakeArgs(7));
  EXPECT_TRUE(capture.Contains("expects 3 arguments, the opener passed 1"));

  // Numbers widen and a null object is accepted.
  f.TakeLog();
  stack.Overlay({"A"}, UI::MakeArgs(7.0f, std::string("t"), nullptr));
  // The float 7.0 arrives as the int 7. Only the last entry is compared, since opening this screen
  // also pauses the one below and logs that first.
  EXPECT_EQ(f.TakeLog().back(), "A.ShowArgs(7,t,null)");
}

TEST_F(UIStackTest, RemoveTakesOutAGroupBelowTheTopQuietly) {
  auto& stack = *f.stack;
  stack.Cover({"Home"});
  auto lower = stack.Overlay({"X"});
  auto upper = stack.Overlay({"Y"});
  f.TakeLog();
  EXPECT_TRUE(stack.Remove(lower, true));
  // No Pause or Resume appears: Y was on top before and still is, so its state does not change.
  EXPECT_EQ(f.TakeLog(), (Strings{"X.Close", "X.Despawn"}));
  EXPECT_EQ(stack.TopGroup(), upper);
  EXPECT_FALSE(stack.Remove(lower, true)) << "a second removal does nothing";
}

TEST_F(UIStackTest, MissingTemplateIsLoggedAndSkipped) {
  ::Testing::ExpectErrorLines({"UI/NoSuchScreen"});
  Engine::Log::Capture capture;
  auto group = f.stack->Overlay({"UI/NoSuchScreen", "B"});
  EXPECT_TRUE(capture.Contains("UI/NoSuchScreen"));
  // The missing template leaves no empty slot in the group; B is its only item.
  EXPECT_EQ(group->Items.size(), 1u);
}

TEST_F(UIStackTest, PoolParksObjectsAndSkipsOnesDestroyedByOtherCode) {
  ::Testing::ExpectErrorLines({"生成物体:B时出错，回收池中的一个实例为空，你是否手动的销毁了该物体"});
  auto& stack = *f.stack;
  stack.Overlay({"B"});
  stack.Back(false);  // parked, not destroyed
  EXPECT_EQ(stack.ParkedCount(), 1);
  auto again = stack.Overlay({"B"});
  // Reopening B takes the parked object back out of the pool, so the count returns to 0.
  EXPECT_EQ(stack.ParkedCount(), 0);
  stack.Back(false);

  // Someone destroys the parked object behind the pool's back.
  Engine::GameObject* parked = stack.gameObject()->Find("B");
  ASSERT_NE(parked, nullptr);
  Engine::GameObject::Destroy(parked);
  // Runs a frame after Destroy, so the object is gone by the time the pool is asked for B again.
  f.runtime.Step(1.0 / 60);
  Engine::Log::Capture capture;
  auto fresh = stack.Overlay({"B"});
  EXPECT_TRUE(capture.Contains("生成物体:B时出错，回收池中的一个实例为空，你是否手动的销毁了该物体"));
  // The dead pool entry is reported and passed over, and the group still gets a live object.
  EXPECT_NE(fresh->Items[0].Instance.Get(), nullptr);
}

}  // namespace
