// The focus item model through the real keys: explicit neighbours, closed directions, the
// variants, roots and their priority, the first-focus memory, the key items and the listener's
// spacing, on small boards of buttons.

#include <gtest/gtest.h>

#include <SDL.h>

#include <map>
#include <string>
#include <vector>

#include "engine/app/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Factory.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UISystem.h"
#include "framework/ui/focus/FocusFinger.h"
#include "framework/ui/focus/FocusItem.h"
#include "framework/ui/focus/FocusItemVariants.h"
#include "framework/ui/focus/FocusKeyItems.h"
#include "framework/ui/focus/FocusManager.h"
#include "framework/ui/focus/FocusScrollView.h"
#include "tests/engine/support/HeadlessWindow.h"
#include "tests/engine/support/SdlEvents.h"

namespace Framework {
namespace {

constexpr double kFrame = 0.02;

class FocusItemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    canvas_ = UI::Factory::RootCanvas("Board");
  }
  void TearDown() override {
    FocusManager::Ins().SetEnable(false);
    app_ = nullptr;
    window_.Stop();
  }

  // A button of `T` (a plain FocusItem by default) centred at (x, y) on `parent` (the board).
  template <typename T = FocusItem>
  T* Add(const std::string& name, float x, float y, Engine::GameObject* parent = nullptr) {
    UI::Button* button = UI::Factory::MakeButton(parent ? parent : canvas_, name, name, UI::Factory::kButtonGreen, {160, 100});
    button->gameObject()->GetComponent<UI::RectTransform>()->anchoredPosition = {x - 540, y - 960};
    button->onClick.AddListener([this, name] { ++clicks_[name]; });
    return button->gameObject()->AddComponent<T>();
  }
  void Start() {
    FocusManager::Ins().SetEnable(true);
    runtime_.StepFrames(4, kFrame);
  }
  void Frames(int n) {
    if (app_) app_->RunFrames(n, kFrame);
    else runtime_.StepFrames(n, kFrame);
  }
  void Key(SDL_Scancode code) { UI::Testing::TapKey(code, [&] { Frames(1); }); }
  std::string Focused() {
    Engine::GameObject* item = FocusManager::Ins().CurrentFocusItem();
    return item ? item->Name() : "(none)";
  }

  Engine::Runtime runtime_;
  UI::Testing::HeadlessWindow window_;
  Engine::App* app_ = nullptr;  // with a window the UI reads the keys too (text fields)
  Engine::GameObject* canvas_ = nullptr;
  std::map<std::string, int> clicks_;
};

TEST_F(FocusItemTest, SwitchedOffNothingRegistersAndTheVisibilityComponentsFollowTheSwitch) {
  Add("A", 300, 300);
  Engine::GameObject* onlyWithKeys = UI::Factory::Element("OnlyWithKeys", canvas_);
  onlyWithKeys->AddComponent<EnableOnFocusable>();
  Engine::GameObject* onlyWithout = UI::Factory::Element("OnlyWithout", canvas_);
  onlyWithout->AddComponent<DisableOnFocusable>();
  runtime_.StepFrames(4, kFrame);
  EXPECT_TRUE(FocusManager::Ins().Containers().empty());
  EXPECT_EQ(Focused(), "(none)");
  EXPECT_FALSE(onlyWithKeys->ActiveSelf());
  EXPECT_TRUE(onlyWithout->ActiveSelf());
  Key(SDL_SCANCODE_RETURN);
  EXPECT_TRUE(clicks_.empty());
}

TEST_F(FocusItemTest, ExplicitNeighboursClosedDirectionsAndTheSearchTogether) {
  FocusItem* a = Add("A", 300, 300);
  FocusItem* b = Add("B", 600, 300);
  FocusItem* far = Add("Far", 900, 1500);
  Add("Below", 300, 600);
  a->Down = far;          // not the nearest below
  b->DisableRight = true;  // Far lies to the lower right, but Right stays on B
  Start();
  ASSERT_EQ(Focused(), "A") << "the first registered";
  Key(SDL_SCANCODE_RIGHT);
  EXPECT_EQ(Focused(), "B");
  Key(SDL_SCANCODE_RIGHT);
  EXPECT_EQ(Focused(), "B");
  Key(SDL_SCANCODE_LEFT);
  Key(SDL_SCANCODE_DOWN);
  EXPECT_EQ(Focused(), "Far");
  // An explicit neighbour that cannot take the focus gives way to the search.
  far->SetIsActive(false);
  runtime_.StepFrames(2, kFrame);
  FocusManager::Ins().Focus(a);
  Key(SDL_SCANCODE_DOWN);
  EXPECT_EQ(Focused(), "Below");
  Key(SDL_SCANCODE_RETURN);
  EXPECT_EQ(clicks_["Below"], 1);
}

TEST_F(FocusItemTest, TheVariantsTakeTheirListsAndLeaveOutTheirExceptions) {
  auto* multi = Add<FocusItemMulti>("Multi", 300, 300);
  Add("Near", 600, 300);
  FocusItem* listed = Add("Listed", 900, 900);
  auto* except = Add<FocusItemWithExcept>("Except", 300, 1200);
  FocusItem* skipped = Add("Skipped", 600, 1200);
  Add("Beyond", 900, 1200);
  multi->Rights = {Engine::Handle<FocusItem>(nullptr), listed};
  except->RightExcept = {skipped};
  Start();
  Key(SDL_SCANCODE_RIGHT);
  EXPECT_EQ(Focused(), "Listed") << "the list's first active item before the nearer one";
  FocusManager::Ins().Focus(except);
  Key(SDL_SCANCODE_RIGHT);
  EXPECT_EQ(Focused(), "Beyond");
  EXPECT_EQ(Except({multi, skipped, except}, &except->RightExcept), (std::vector<FocusItem*>{multi, except}));
  EXPECT_EQ(Except({multi, skipped}, nullptr).size(), 2u);
}

// The focus is chosen again when the list changes: ForceFirstFocus first, else the current one,
// else the item holding the first place (pressed last), else the list's first, jumping there.
TEST_F(FocusItemTest, ChoosingTheFocusAfterTheListChanges) {
  Add("A", 300, 300);
  FocusItem* b = Add("B", 600, 300);
  Start();
  Key(SDL_SCANCODE_RIGHT);
  Key(SDL_SCANCODE_RETURN);
  EXPECT_EQ(clicks_["B"], 1);
  EXPECT_TRUE(b->FirstFocus) << "a pressed item holds the first place";
  // A dialog's worth of buttons on a higher root takes the focus, and gives it back.
  Engine::GameObject* dialog = UI::Factory::RootCanvas("Dialog", 10);
  dialog->AddComponent<FocusRoot>()->PriorityLevel = 1;
  Add("Ok", 400, 900, dialog);
  Add("Cancel", 700, 900, dialog)->ForceFirstFocus = true;
  runtime_.StepFrames(4, kFrame);
  EXPECT_EQ(Focused(), "Cancel");
  Key(SDL_SCANCODE_LEFT);
  EXPECT_EQ(Focused(), "Ok");
  Key(SDL_SCANCODE_UP);  // the board's buttons are not on the dialog's root
  EXPECT_EQ(Focused(), "Ok");
  dialog->SetActive(false);
  runtime_.StepFrames(4, kFrame);
  EXPECT_EQ(Focused(), "B");
  // With nothing holding the first place, the first item; the frame jumps to it.
  Key(SDL_SCANCODE_LEFT);
  EXPECT_FALSE(b->FirstFocus) << "leaving by a key releases it";
  b->gameObject()->SetActive(false);
  FocusManager::Ins().Focus(b);
  runtime_.StepFrames(4, kFrame);
  EXPECT_EQ(Focused(), "A");
  ASSERT_NE(FocusFinger::Ins(), nullptr);
  const Engine::Vec2 at = FocusFinger::Ins()->Position();
  const Engine::Vec2 want = FocusManager::Ins().CurrentFocus()->GetFocusPos(false);
  EXPECT_NEAR(at.x, want.x, 0.5f);
  EXPECT_NEAR(at.y, want.y, 0.5f);
}

TEST_F(FocusItemTest, RootsOfOneLayerShareTheirItemsAndTheMemoryKeepsTracedKeys) {
  Engine::GameObject* left = UI::Factory::RootCanvas("Left", 1);
  Engine::GameObject* right = UI::Factory::RootCanvas("Right", 2);
  left->AddComponent<FocusRoot>()->RootLayer = 3;
  right->AddComponent<FocusRoot>()->RootLayer = 3;
  Add("L", 300, 600, left);
  FocusItem* r = Add("R", 800, 600, right);
  r->TraceFirstFocus = true;
  Start();
  std::vector<std::string> names;
  for (FocusItem* item : FocusManager::Ins().Focusables()) names.push_back(item->gameObject()->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"L", "R"}));
  r->HoldFirst();
  EXPECT_TRUE(FocusManager::Ins().ContainsFirstFocus(r->EncodeString()));
  EXPECT_EQ(r->EncodeString(), "RightRightR") << r->EncodeString();
  r->ReleaseFirst();
  EXPECT_FALSE(FocusManager::Ins().ContainsFirstFocus(r->EncodeString()));
}

TEST_F(FocusItemTest, BackMenuAndHomePressTheirItemsAndAShieldKeepsTheBackKeyToTheTopRoot) {
  Add("A", 300, 300);
  FocusItem* close = Add("Close", 900, 300);
  close->gameObject()->AddComponent<FocusCancelItem>();
  Add("Menu", 300, 900)->gameObject()->AddComponent<FocusMenuItem>();
  Add("Home", 600, 900)->gameObject()->AddComponent<FocusHomeItem>();
  Start();
  Key(SDL_SCANCODE_ESCAPE);
  Key(SDL_SCANCODE_APPLICATION);
  Key(SDL_SCANCODE_HOME);
  EXPECT_EQ(clicks_, (std::map<std::string, int>{{"Close", 1}, {"Home", 1}, {"Menu", 1}}));
  EXPECT_EQ(Focused(), "A") << "the key items leave the focus alone";
  // A shield: only a cancel item on the top container's root answers.
  Engine::GameObject* top = UI::Factory::RootCanvas("Top", 10);
  top->AddComponent<FocusRoot>()->PriorityLevel = 2;
  Add("TopButton", 540, 1500, top)->gameObject()->AddComponent<FocusShieldCancelItem>();
  runtime_.StepFrames(4, kFrame);
  EXPECT_EQ(FocusManager::Ins().CancelTarget(), nullptr);
  Key(SDL_SCANCODE_ESCAPE);
  EXPECT_EQ(clicks_["Close"], 1);
}

TEST_F(FocusItemTest, EnterUpsComeAtMostOncePerTenthAndAHeldPressRepeats) {
  auto* press = Add<FocusItemPress>("Press", 540, 960);
  Start();
  // Two taps within 0.1 s: the second up is dropped.
  UI::Testing::TapKey(SDL_SCANCODE_RETURN, [&] { runtime_.Step(0.01); });
  UI::Testing::TapKey(SDL_SCANCODE_RETURN, [&] { runtime_.Step(0.01); });
  EXPECT_EQ(clicks_["Press"], 1);
  runtime_.StepFrames(10, kFrame);
  // Held for a second: one press at 0.3 s, then 15 a second until the release.
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.scancode = SDL_SCANCODE_RETURN;
  Engine::Input::HandleEvent(event);
  runtime_.StepFrames(50, kFrame);
  event.type = SDL_KEYUP;
  Engine::Input::HandleEvent(event);
  runtime_.Step(kFrame);
  const int held = clicks_["Press"] - 1;
  EXPECT_GE(held, 10);
  EXPECT_LE(held, 12);
  EXPECT_FALSE(press->isDown);
}

// Enter on a field starts its edit; the Return or Escape that ends the edit is the field's: it
// neither presses the field again nor the back button.
TEST_F(FocusItemTest, TheKeyThatEndsATextFieldsEditIsTheFields) {
  app_ = window_.Start();
  ASSERT_NE(app_, nullptr);
  canvas_ = UI::Factory::RootCanvas("Board");  // in the window's runtime
  UI::InputField* field = UI::Factory::MakeInputField(canvas_, "Field", "name");
  Add("Close", 540, 1500)->gameObject()->AddComponent<FocusCancelItem>();
  FocusManager::Ins().SetEnable(true);
  Frames(4);
  FocusManager::Ins().Focus(field->gameObject());  // its plain item, given by the manager
  ASSERT_EQ(Focused(), "Field");
  for (SDL_Scancode end : {SDL_SCANCODE_RETURN, SDL_SCANCODE_ESCAPE}) {
    Key(SDL_SCANCODE_RETURN);
    ASSERT_TRUE(field->IsFocused()) << "Enter starts the edit";
    Key(end);
    Frames(3);
    EXPECT_FALSE(field->IsFocused()) << end;
    EXPECT_EQ(clicks_["Close"], 0) << end;
  }
  Key(SDL_SCANCODE_ESCAPE);
  EXPECT_EQ(clicks_["Close"], 1) << "out of the field, Escape is back";
}

TEST_F(FocusItemTest, AButtonScrolledOutOfAListIsReachedAndBroughtIntoView) {
  UI::ScrollRect* view = UI::Factory::MakeScrollView(canvas_, "List", {600, 500});
  Engine::GameObject* content = view->content.Get()->gameObject();
  auto* rows = content->AddComponent<UI::VerticalLayoutGroup>();
  rows->spacing = 20;
  rows->fitContent = true;
  for (int i = 0; i < 8; ++i) {
    UI::Button* row = UI::Factory::MakeButton(content, "Row" + std::to_string(i), "row", UI::Factory::kButtonGreen, {500, 120});
    row->onClick.AddListener([this, i] { ++clicks_["Row" + std::to_string(i)]; });
  }
  Start();
  ASSERT_EQ(Focused(), "Row0");
  Add("Close", 540, 1500);  // outside the list: a candidate of the rows' searches in no list
  Frames(2);
  ASSERT_NE(FocusManager::Ins().CurrentFocus(), nullptr);
  EXPECT_NE(dynamic_cast<FocusScrollViewButton*>(FocusManager::Ins().CurrentFocus()), nullptr)
      << "a list's buttons get the list item";
  for (int i = 0; i < 7; ++i) {
    Key(SDL_SCANCODE_DOWN);
    runtime_.StepFrames(15, kFrame);
  }
  EXPECT_EQ(Focused(), "Row7");
  EXPECT_GT(view->VerticalNormalizedPosition(), 0.9f);
  Key(SDL_SCANCODE_RETURN);
  EXPECT_EQ(clicks_["Row7"], 1) << "pressed where it now shows";
  Key(SDL_SCANCODE_DOWN);
  EXPECT_EQ(Focused(), "Close") << "out of the list to the button below it";
}

}  // namespace
}  // namespace Framework
