// The battle tab's side buttons, fed by the home entries the layers above register: their
// columns and order, their red dots, their actions through the input routing, entries coming
// and going, and the providers told when the home page shows. Also the shop tab's red dot and
// the keyboard focus across the home page's buttons.
#include <gtest/gtest.h>

#include <SDL.h>

#include "client/core/NotifyMark.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "framework/ui/focus/FocusManager.h"
#include "menu/home/MainView.h"
#include "menu/shop/ShopModule.h"
#include "tests/engine/support/SdlEvents.h"
#include "tests/menu/support/HomeTestFixture.h"

namespace GameClient {
namespace {

// Three entries in two columns; "BtnB" comes and goes.
class StandInEntries final : public HomeEntryProvider {
 public:
  // The list is built afresh on each call, so a change to showB or full counts from the next time
  // the provider is asked. BtnB is added after BtnA but has the lower order, so a column that
  // merely kept the order of adding would fail the first test.
  std::vector<HomeEntry> HomeEntries() override {
    std::vector<HomeEntry> entries;
    auto add = [&](const char* name, HomeEntry::Side side, int order, NotifyMark* mark) {
      HomeEntry entry;
      entry.name = name;
      entry.labelKey = "UI_HOME_BTN_TASKS";
      entry.icon = "Atlas/Home/Task";
      entry.mark = mark;
      // The closure keeps the pointer, not a copy of the text, which works because the callers
      // below pass string literals. It also keeps this, so the provider has to outlive the buttons
      // built from its entries.
      entry.open = [this, name] { opened.push_back(name); };
      entry.side = side;
      entry.order = order;
      entries.push_back(entry);
    };
    add("BtnA", HomeEntry::Side::Left, 20, &markA);
    if (showB) add("BtnB", HomeEntry::Side::Left, 10, nullptr);
    add("BtnC", HomeEntry::Side::Right, 0, nullptr);
    if (full) {
      add("BtnD", HomeEntry::Side::Left, 30, nullptr);
      add("BtnE", HomeEntry::Side::Right, 10, nullptr);
      add("BtnF", HomeEntry::Side::Right, 20, nullptr);
    }
    return entries;
  }
  void OnHomeShown() override { ++shown; }

  NotifyMark markA;
  bool showB = true;
  bool full = false;  // three buttons in each column
  int shown = 0;
  std::vector<std::string> opened;
};

class SideButtonsTest : public Testing::HomeTest {
 protected:
  void AddUpperModules(Client& client) override {
    client.AddModule(client.Shop);
    for (const auto& [name, key] : {std::pair{"CommonPassModule", "CommonPass"}, std::pair{"TaskModule", "ModTask"},
                                    std::pair{"BeginTaskModule", "ModBeginTask"}, std::pair{"FundModule", "ModFund"}}) {
      client.AddModule(std::make_unique<Testing::StandInModule>(name, key));
    }
  }
  // The client's services hold a plain pointer to the entries member, so it is taken out before
  // the base class tears the rest down. The client may already be gone or may never have been
  // booted, hence the null check.
  void TearDown() override {
    if (Client* client = Client::Ins()) client->Services.homeEntries.Remove(&entries);
    HomeTest::TearDown();
  }
  // Boots a returning player with the stand-in entries registered as the game composes them.
  void BootWithEntries() {
    SaveReturningPlayer(false);
    // The fixture's own compose step is copied first and called from the new one. A lambda that
    // called setup.compose instead would call itself without end. The entries go in after the
    // normal composition and before BootHome brings up the page.
    auto compose = setup.compose;
    setup.compose = [this, compose](Client& client) {
      compose(client);
      client.Services.homeEntries.Add(&entries);
    };
    BootHome();
  }
  // Layout is brought up to date first, so the rectangle is not one from before the last change. y
  // grows downwards: a smaller result is higher on the screen.
  float Top(const char* path) {
    UI::UISystem::Get().UpdateLayout();
    return Home().Find(path)->GetComponent<UI::RectTransform>()->WorldRect().y;
  }
  StandInEntries entries;
};

TEST_F(SideButtonsTest, EntriesStandInTheirColumnsInOrderWithTheirDotsAndActions) {
  BootWithEntries();
  EXPECT_GE(entries.shown, 1) << "the providers hear that the home page shows";
  ASSERT_NE(Home().Find("Main/MainView/SideLeft/BtnA"), nullptr);
  ASSERT_NE(Home().Find("Main/MainView/SideLeft/BtnB"), nullptr);
  ASSERT_NE(Home().Find("Main/MainView/SideRight/BtnC"), nullptr);
  EXPECT_LT(Top("Main/MainView/SideLeft/BtnB"), Top("Main/MainView/SideLeft/BtnA")) << "order 10 above 20";
  EXPECT_EQ(Label("Main/MainView/SideLeft/BtnA/Label"), "Tasks");

  Engine::GameObject* dot = Home().Find("Main/MainView/SideLeft/BtnA/RedPoint");
  EXPECT_FALSE(dot->ActiveSelf());
  // No refresh or frame runs between the change and the check, so the dot has to listen to the
  // mark itself.
  entries.markA.ChangeNotify(true);
  EXPECT_TRUE(dot->ActiveSelf());
  entries.markA.ChangeNotify(false);
  EXPECT_FALSE(dot->ActiveSelf());

  // Right column first, then left, so the recorded names show that each press ran its own entry's
  // action and ran it once.
  ASSERT_TRUE(Home().Click("Main/MainView/SideRight/BtnC"));
  ASSERT_TRUE(Home().Click("Main/MainView/SideLeft/BtnA"));
  EXPECT_EQ(entries.opened, (std::vector<std::string>{"BtnC", "BtnA"}));
}

TEST_F(SideButtonsTest, FullColumnsKeepClearOfTheEdgesAndTheTabsRowsAndGoUnderAnOpenGoalTip) {
  entries.full = true;
  BootWithEntries();
  UI::UISystem::Get().UpdateLayout();
  // A missing path is reported by name and gives an empty rectangle, so the remaining paths are
  // still checked instead of the test stopping on a null object.
  auto rect = [&](const std::string& path) {
    Engine::GameObject* object = Home().Find(path);
    EXPECT_NE(object, nullptr) << path;
    return object ? object->GetComponent<UI::RectTransform>()->WorldRect() : Engine::Rect{};
  };
  // The comparisons are strict, so rectangles that just touch do not overlap: with a at x 0 and
  // width 100, and b at x 100, the test 100 < 100 fails.
  auto overlap = [](const Engine::Rect& a, const Engine::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
  };
  std::vector<std::string> others = {"Title", "BtnOption", "BtnPreChapter", "BtnNextChapter", "Progress/Bar",
                                     "BtnStart"};
  // Reward boxes are numbered from 1 and hero slots from 0. The goal text under a box is listed
  // apart from the box, as it has a rectangle of its own.
  for (int i = 1; i <= 3; ++i) {
    others.push_back("Progress/Boxes/ChapterReward" + std::to_string(i));
    others.push_back("Progress/Boxes/ChapterReward" + std::to_string(i) + "/TxtGoal");
  }
  for (int slot = 0; slot < 4; ++slot) others.push_back("BattleHeroes/Hero" + std::to_string(slot));
  const float width = UI::UISystem::Get().CanvasSize().x;
  for (const char* path : {"SideLeft/BtnA", "SideLeft/BtnB", "SideLeft/BtnD", "SideRight/BtnC", "SideRight/BtnE",
                           "SideRight/BtnF"}) {
    const Engine::Rect button = rect(std::string("Main/MainView/") + path);
    // Both sides keep a margin of 24 canvas units: on a canvas 1000 wide, a button may start at 24
    // and has to end by 976.
    EXPECT_GE(button.x, 24.0f) << path;
    EXPECT_LE(button.x + button.w, width - 24.0f) << path;
    for (const std::string& other : others) {
      EXPECT_FALSE(overlap(button, rect("Main/MainView/" + other))) << path << " covers " << other;
    }
  }

  // An open goal tip is drawn over the columns.
  ASSERT_TRUE(Home().Click("Main/MainView/Progress/Boxes/ChapterReward1"));
  Engine::GameObject* tip = Home().Find("Main/MainView/Progress/Boxes/ChapterReward1/Tip");
  ASSERT_TRUE(tip->ActiveInHierarchy());
  UI::UISystem::Get().UpdateLayout();
  // Gives the place of the object's image in the draw list, where later means drawn on top. An
  // image that is not in the list gives -1, so a tip that is not drawn cannot pass the comparison
  // below.
  auto drawIndex = [](Engine::GameObject* object) {
    const auto& list = UI::UISystem::Get().DrawList();
    const UI::Graphic* graphic = object->GetComponent<UI::Image>();
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (list[i].graphic == graphic) return static_cast<long>(i);
    }
    return -1L;
  };
  // BtnD with order 30 and BtnF with order 20 have the highest orders in their columns.
  for (const char* path : {"Main/MainView/SideLeft/BtnD", "Main/MainView/SideRight/BtnF"}) {
    EXPECT_GT(drawIndex(tip), drawIndex(Home().Find(path))) << path;
  }
}

TEST_F(SideButtonsTest, AnEntryThatGoesLeavesItsColumnAtTheNextRefreshAndItsDotUnheard) {
  BootWithEntries();
  entries.showB = false;
  // The mark changes before the refresh, so a rebuilt BtnA cannot wait for a change to light its
  // dot: it has to read the mark's state when it is made.
  entries.markA.ChangeNotify(true);
  MainView::Ins()->RefreshUI();
  // A frame runs after RefreshUI before the columns are looked at, here and after BtnB returns.
  runtime.StepFrames(1, kFrame);
  EXPECT_EQ(MainView::Ins()->Side().Button("BtnB"), nullptr);
  ASSERT_NE(Home().Find("Main/MainView/SideLeft/BtnA"), nullptr);
  EXPECT_TRUE(Home().Find("Main/MainView/SideLeft/BtnA/RedPoint")->ActiveSelf()) << "rebuilt with the mark's state";
  ASSERT_TRUE(Home().Click("Main/MainView/SideLeft/BtnA"));
  EXPECT_EQ(entries.opened, (std::vector<std::string>{"BtnA"}));
  entries.showB = true;
  MainView::Ins()->RefreshUI();
  runtime.StepFrames(1, kFrame);
  EXPECT_NE(Home().Find("Main/MainView/SideLeft/BtnB"), nullptr);
  entries.markA.ChangeNotify(false);  // one listener per shown button: none left dangling
  EXPECT_FALSE(Home().Find("Main/MainView/SideLeft/BtnA/RedPoint")->ActiveSelf());
}

TEST_F(SideButtonsTest, TheShopTabsDotFollowsTheShopsFlag) {
  BootWithEntries();
  Engine::GameObject* dot = Home().Find("BottomMenu/BtnShop/RedPoint");
  ASSERT_NE(dot, nullptr);
  EXPECT_TRUE(dot->ActiveSelf()) << "set at every start of the home page";
  // The shop's flag is a plain value, so the test asks for a refresh of the bottom menu after
  // setting it. The side buttons' dots need no such call, as they follow a NotifyMark.
  Client::Ins()->Shop->RedPoint = false;
  MainBoard::Ins()->RefreshBottomUI();
  EXPECT_FALSE(dot->ActiveSelf());
}

TEST_F(SideButtonsTest, ArrowsReachTheSideButtonsAndEnterPressesOne) {
  BootWithEntries();
  // The focus manager is shared by the whole process, so it is switched on just for this walk and
  // off again at the end.
  Framework::FocusManager::Ins().SetEnable(true);
  runtime.StepFrames(2, kFrame);
  // The callback lets TapKey run frames of the game, so that the key is handled before the focus
  // is read.
  auto key = [&](SDL_Scancode code) { UI::Testing::TapKey(code, [&] { runtime.Step(kFrame); }); };
  auto focused = [] {
    Engine::GameObject* item = Framework::FocusManager::Ins().CurrentFocusItem();
    return item ? item->Name() : std::string("(none)");
  };
  // Walk the page until a side button has the focus; every step lands on a button.
  std::string seen;
  // At most twelve presses: six to the left, then six up. The rfind call tests whether the name
  // starts with BtnA. The names passed on the way are collected in seen and printed if the walk
  // ends elsewhere.
  for (int i = 0; i < 12 && focused().rfind("BtnA", 0) != 0 && focused() != "BtnB"; ++i) {
    key(i < 6 ? SDL_SCANCODE_LEFT : SDL_SCANCODE_UP);
    seen += focused() + " ";
  }
  ASSERT_TRUE(focused() == "BtnA" || focused() == "BtnB") << seen;
  // The name is kept before Enter is pressed, since the focus may move afterwards.
  const std::string target = focused();
  key(SDL_SCANCODE_RETURN);
  runtime.StepFrames(2, kFrame);
  EXPECT_EQ(entries.opened, (std::vector<std::string>{target}));
  Framework::FocusManager::Ins().SetEnable(false);
}

}  // namespace
}  // namespace GameClient
