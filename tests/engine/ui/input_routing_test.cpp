/*
 * Sends pointer, key and text events to the UI and checks which widget reacts and how its state
 * changes. Most tests call the EventSystem directly on a 1080x1920 canvas where widgets sit at
 * known coordinates, so each hit can be worked out by hand; the last one sends SDL mouse events
 * through the App's frame loop instead. Where a test moves or creates widgets and then needs their
 * rectangles, it runs UpdateLayout first. Time is a fixture variable that moves only when a test
 * sets it.
 */
#include <gtest/gtest.h>

#include "engine/app/App.h"
#include "engine/app/Runtime.h"
#include "engine/render/Atlas.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Factory.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UISystem.h"
#include "tests/engine/support/SdlEvents.h"

namespace {

using Engine::GameObject;
using Engine::Vec2;

// A canvas of 1080x1920 with helpers to place things in world units.
class InputRoutingTest : public ::testing::Test {
 protected:
  // Members are built in this order: the Runtime first, then the UI system and its events, and the
  // canvas last, as it creates scene objects.
  Engine::Runtime runtime;
  UI::UISystem& ui = UI::UISystem::Get();
  UI::EventSystem& events = ui.Events();
  GameObject* canvas = UI::Factory::RootCanvas("Canvas");
  double now = 0;

  void SetUp() override {
    // The clock reads `now` at each call, so a test controls the gap between clicks by assigning
    // to it.
    events.SetClock([this] { return now; });
  }

  // A rectangle with its top-left at `topLeft`.
  GameObject* Box(GameObject* parent, const std::string& name, Vec2 topLeft, Vec2 size) {
    GameObject* object = UI::Factory::Element(name, parent, size);
    auto* rect = object->GetComponent<UI::RectTransform>();
    // With anchors and pivot all at the top-left corner, the anchored position is simply the
    // offset from the parent's top-left, with y growing downwards.
    rect->SetAnchors({0, 0}, {0, 0});
    rect->pivot = {0, 0};
    rect->anchoredPosition = topLeft;
    return object;
  }
  UI::Button* ButtonAt(GameObject* parent, const std::string& name, Vec2 topLeft, Vec2 size,
                       int* clicks) {
    GameObject* object = Box(parent, name, topLeft, size);
    // The image is the surface that the pointer hits; the button only reacts.
    object->AddComponent<UI::Image>();
    auto* button = object->AddComponent<UI::Button>();
    // Copies the pointer, not the count, so the caller's int must live as long as clicks are sent.
    button->onClick.AddListener([clicks] { ++*clicks; });
    return button;
  }
};

TEST_F(InputRoutingTest, TopmostHitWinsAndDecorativeGraphicsPassThrough) {
  int clicks = 0;
  ButtonAt(canvas, "Btn", {100, 100}, {300, 120}, &clicks);
  // A label on top of the button: decorative, so the click reaches the button.
  GameObject* label = Box(canvas, "Label", {100, 100}, {300, 120});
  label->AddComponent<UI::Text>()->text = "OK";
  events.Click({200, 150});
  EXPECT_EQ(clicks, 1);

  // An image on top that is a raycast target blocks the button, though it reacts to nothing.
  Box(canvas, "Blocker", {0, 0}, {1080, 1920})->AddComponent<UI::Image>();
  events.Click({200, 150});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(ui.Raycast({200, 150})->gameObject()->Name(), "Blocker");
}

TEST_F(InputRoutingTest, HigherSortingOrderIsOnTopWhateverTheHierarchy) {
  int lowClicks = 0, highClicks = 0;
  // High is created first, so creation order alone would put Low on top of it; the sorting order
  // 10 against 0 has to decide.
  GameObject* high = UI::Factory::RootCanvas("High", 10);
  GameObject* low = UI::Factory::RootCanvas("Low", 0);
  ButtonAt(high, "HighBtn", {0, 0}, {500, 500}, &highClicks);
  ButtonAt(low, "LowBtn", {0, 0}, {500, 500}, &lowClicks);
  events.Click({250, 250});
  EXPECT_EQ(highClicks, 1);
  EXPECT_EQ(lowClicks, 0);
  // A nested canvas overriding its sorting rises above its parent's siblings.
  GameObject* nested = Box(low, "Nested", {0, 0}, {200, 200});
  auto* nestedCanvas = nested->AddComponent<UI::Canvas>();
  nestedCanvas->overrideSorting = true;
  // 20 beats High's 10, although the parent canvas Low has only 0.
  nestedCanvas->sortingOrder = 20;
  int nestedClicks = 0;
  ButtonAt(nested, "NestedBtn", {0, 0}, {200, 200}, &nestedClicks);
  // This point lies inside all three buttons.
  events.Click({100, 100});
  EXPECT_EQ(nestedClicks, 1);
  EXPECT_EQ(highClicks, 1);
}

TEST_F(InputRoutingTest, ClickNeedsReleaseOverThePressedButtonAndCountsDoubleClicks) {
  int clicks = 0;
  ButtonAt(canvas, "Btn", {100, 100}, {300, 120}, &clicks);
  int doubleClicks = 0;
  // Sits on the same object as the Button and sees the same clicks, but counts only those reported
  // as the second of a pair.
  struct Counter : UI::PointerHandler {
    int* count;
    void OnPointerClick(UI::PointerEvent& e) override {
      if (e.clickCount == 2) ++*count;
    }
  };
  auto* counter = canvas->GetComponent<UI::RectTransform>()->gameObject()->Find("Btn")->AddComponent<Counter>();
  // Must be set before the first event, since the pointer has no initial value.
  counter->count = &doubleClicks;

  events.PointerDown({200, 150});
  events.PointerUp({900, 900});  // released elsewhere
  EXPECT_EQ(clicks, 0);

  // The clicks at 1.0 and 1.2 are 0.2 s and a few units apart and make a pair; the one at 2.0
  // comes 0.8 s later and starts a new count. That gives three clicks but one double click.
  now = 1.0;
  events.Click({200, 150});
  now = 1.2;
  events.Click({205, 152});
  now = 2.0;
  events.Click({200, 150});
  EXPECT_EQ(clicks, 3);
  EXPECT_EQ(doubleClicks, 1);
}

TEST_F(InputRoutingTest, DisabledButtonIsGreyAndTakesNoClick) {
  int clicks = 0;
  UI::Button* button = ButtonAt(canvas, "Btn", {100, 100}, {300, 120}, &clicks);
  button->SetInteractable(false);
  events.Click({200, 150});
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(button->gameObject()->GetComponent<UI::Image>()->IsGrey());
  button->SetInteractable(true);
  EXPECT_FALSE(button->gameObject()->GetComponent<UI::Image>()->IsGrey());
  // A canvas group that is not interactable disables everything below it.
  canvas->AddComponent<UI::CanvasGroup>()->interactable = false;
  // The button itself is interactable again here, so only the group above it can refuse the click.
  events.Click({200, 150});
  EXPECT_EQ(clicks, 0);
}

TEST_F(InputRoutingTest, CanvasGroupThatDoesNotBlockRaycastsLetsHitsThrough) {
  int clicks = 0;
  ButtonAt(canvas, "Btn", {100, 100}, {300, 120}, &clicks);
  // Added after the button and covering the canvas, so it would take the click if its group
  // blocked raycasts.
  GameObject* overlay = Box(canvas, "Overlay", {0, 0}, {1080, 1920});
  overlay->AddComponent<UI::Image>();
  overlay->AddComponent<UI::CanvasGroup>()->blocksRaycasts = false;
  events.Click({200, 150});
  EXPECT_EQ(clicks, 1);

  // Group alphas multiply down the tree, unless a group ignores its parents.
  overlay->GetComponent<UI::CanvasGroup>()->alpha = 0.5f;
  GameObject* inner = Box(overlay, "Inner", {0, 0}, {10, 10});
  auto* innerImage = inner->AddComponent<UI::Image>();
  auto* innerGroup = inner->AddComponent<UI::CanvasGroup>();
  innerGroup->alpha = 0.5f;
  // Rebuilds the layout and looks up the alpha that the graphic would be drawn with; -1 means it
  // is not in the draw list, which matches no expected value.
  auto alphaOf = [this](const UI::Graphic* g) {
    ui.UpdateLayout();
    for (const UI::DrawEntry& entry : ui.DrawList()) {
      if (entry.graphic == g) return entry.alpha;
    }
    return -1.0f;
  };
  // 0.5 of the overlay times 0.5 of its own group.
  EXPECT_FLOAT_EQ(alphaOf(innerImage), 0.25f);
  innerGroup->ignoreParentGroups = true;
  // Only its own 0.5 counts now.
  EXPECT_FLOAT_EQ(alphaOf(innerImage), 0.5f);
}

TEST_F(InputRoutingTest, SpriteSwapShowsThePressedSpriteWhileHeldAndRotatedHitsFollowTheShape) {
  int clicks = 0;
  UI::Button* button = ButtonAt(canvas, "Btn", {100, 100}, {300, 120}, &clicks);
  auto* image = button->gameObject()->GetComponent<UI::Image>();
  image->SetSprite("Atlas/Common/ButtonGreen");
  // Kept before the press so that the release can be checked to bring the same sprite back.
  auto normal = image->sprite;
  button->transition = UI::Selectable::Transition::SpriteSwap;
  button->pressedSprite = Engine::Sprites::Load("Atlas/Common/ButtonYellow");
  events.PointerDown({200, 150});
  EXPECT_EQ(image->sprite, button->pressedSprite);
  events.PointerUp({200, 150});
  EXPECT_EQ(image->sprite, normal);
  EXPECT_EQ(clicks, 1);

  // Turned a quarter about its centre (250, 160), the 300x120 button stands 120x300.
  auto* rect = button->gameObject()->GetComponent<UI::RectTransform>();
  rect->pivot = {0.5f, 0.5f};
  // Moving the pivot to the centre would shift the button, so the position becomes the old centre:
  // 100 + 300/2 = 250 and 100 + 120/2 = 160.
  rect->anchoredPosition = {250, 160};
  button->transform().SetLocalRotation(90);
  // Brings the changed rectangle and rotation into effect before the raycasts below.
  ui.UpdateLayout();
  // The turned shape spans x 190..310 and y 10..310, while the old one began at y 100.
  EXPECT_EQ(ui.Raycast({250, 40}), image);   // above the old top edge, inside the turned shape
  // The old shape spanned x 100..400, the turned one starts at 190; the canvas has no graphic of
  // its own to hit, hence null.
  EXPECT_EQ(ui.Raycast({130, 160}), nullptr);  // inside the old shape, outside the turned one
}

struct ScrollFixture {
  UI::ScrollRect* scroll;
  std::vector<UI::Button*> buttons;
};

TEST_F(InputRoutingTest, DragInAScrollViewMovesTheContentAndCancelsTheButtonClick) {
  int clicks = 0;
  UI::ScrollRect* scroll = UI::Factory::MakeScrollView(canvas, "Scroll", {600, 800});
  auto* rect = scroll->gameObject()->GetComponent<UI::RectTransform>();
  rect->SetAnchors({0, 0}, {0, 0});
  rect->pivot = {0, 0};
  rect->anchoredPosition = {100, 100};
  GameObject* content = scroll->content->gameObject();
  auto* list = content->AddComponent<UI::VerticalLayoutGroup>();
  // Makes the content as tall as its rows, 10 * 200 = 2000 units, which is what gives the 800-unit
  // view something to scroll.
  list->fitContent = true;
  list->childControlWidth = true;
  for (int i = 0; i < 10; ++i) {
    // The layout group places the rows, so no position is given.
    ButtonAt(content, "Row" + std::to_string(i), {}, {500, 200}, &clicks);
  }
  ui.UpdateLayout();
  // 0 is the top of the content and 1 its end.
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.0f);

  // A drag of 600 units upwards over a row: the view scrolls, the row is not clicked.
  events.Drag({300, 700}, {300, 100});
  EXPECT_EQ(clicks, 0);
  // The scrollable range is the content minus the view, 1200 units, so 600 units of drag give 0.5.
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 600.0f / (2000 - 800), 1e-3f);
  ui.UpdateLayout();
  // Row 3 (y 600..800 in the content) now sits at 100 + 600 - 600 = 100 on the screen.
  EXPECT_NEAR(content->Find("Row3")->GetComponent<UI::RectTransform>()->WorldRect().y, 100, 0.5f);

  // Dragging far past the end clamps at the end.
  events.Drag({300, 800}, {300, -3000});
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);

  // The position can be set and read back at once.
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.5f);

  // Jumping to a row puts it at the top of the view (the last rows only as far as the end).
  ui.UpdateLayout();
  scroll->ScrollTo(*content->Find("Row2")->GetComponent<UI::RectTransform>());
  // Row 2 starts at 2 * 200 = 400 units of the 1200 that can be scrolled.
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 400.0f / 1200.0f, 1e-3f);
  ui.UpdateLayout();
  scroll->ScrollTo(*content->Find("Row9")->GetComponent<UI::RectTransform>());
  // Row 9 starts at 1800, beyond the range of 1200, so the position stops at the end.
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
  scroll->SetVerticalNormalizedPosition(0.5f);

  // A tap is still a click on the row under it.
  events.Click({300, 150});
  // Only the tap has been counted: none of the drags above may have left a click behind.
  EXPECT_EQ(clicks, 1);
}

TEST_F(InputRoutingTest, MaskBlocksHitsOnContentOutsideTheViewport) {
  int clicks = 0;
  UI::ScrollRect* scroll = UI::Factory::MakeScrollView(canvas, "Scroll", {600, 400});
  auto* rect = scroll->gameObject()->GetComponent<UI::RectTransform>();
  rect->SetAnchors({0, 0}, {0, 0});
  rect->pivot = {0, 0};
  rect->anchoredPosition = {100, 100};
  GameObject* content = scroll->content->gameObject();
  // 1200 units of content in a view of 400, so the lower 800 are cut off at first.
  content->GetComponent<UI::RectTransform>()->sizeDelta = {0, 1200};
  // A button in the content below the visible 400 units.
  ButtonAt(content, "Hidden", {0, 600}, {500, 200}, &clicks);
  int behindClicks = 0;
  ButtonAt(canvas, "Behind", {0, 650}, {1080, 200}, &behindClicks);
  // Puts the button under the scroll view in drawing order, so it can be reached only if the
  // scroll view and its content let the hit pass.
  canvas->GetComponent<UI::RectTransform>()->gameObject()->Find("Behind")->SetAsFirstSibling();
  // The hidden button would span y 700..900 on the screen, but the view ends at 500; y 800 also
  // lies within Behind, which spans 650..850.
  events.Click({300, 100 + 700});
  EXPECT_EQ(clicks, 0);        // clipped away by the viewport's mask
  EXPECT_EQ(behindClicks, 1);  // so the point falls through to what is drawn below
}

TEST_F(InputRoutingTest, ToggleGroupKeepsExactlyOneToggleOn) {
  auto* group = canvas->AddComponent<UI::ToggleGroup>();
  std::vector<UI::Toggle*> toggles;
  std::vector<int> changes(3, 0);
  for (int i = 0; i < 3; ++i) {
    UI::Toggle* toggle = UI::Factory::MakeToggle(canvas, "Tab" + std::to_string(i), "Tab");
    auto* rect = toggle->gameObject()->GetComponent<UI::RectTransform>();
    rect->SetAnchors({0, 0}, {0, 0});
    rect->pivot = {0, 0};
    // The toggles stand 100 units apart, so Tab1 begins at y 100.
    rect->anchoredPosition = {0, 100.0f * i};
    toggle->SetGroup(group);
    // The index is copied because the loop variable is gone by the time the listener runs; the
    // vector is shared by reference.
    toggle->onValueChanged.AddListener([&changes, i](bool) { ++changes[i]; });
    toggles.push_back(toggle);
  }
  // Gives the group its starting choice without calling the listener, so the counts still begin at
  // zero.
  toggles[0]->SetIsOnWithoutNotify(true);
  events.Click({40, 140});  // the box of Tab1
  EXPECT_FALSE(toggles[0]->IsOn());
  EXPECT_TRUE(toggles[1]->IsOn());
  // One click notifies twice: Tab0 going off and Tab1 going on. Tab2 was off already and hears
  // nothing.
  EXPECT_EQ(changes, (std::vector<int>{1, 1, 0}));
  events.Click({40, 140});  // clicking the one that is on keeps it on
  EXPECT_TRUE(toggles[1]->IsOn());
  EXPECT_EQ(group->ActiveToggles().size(), 1u);
  group->allowSwitchOff = true;
  events.Click({40, 140});
  // With switching off allowed, the same click on the active toggle turns it off and leaves none
  // on.
  EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(InputRoutingTest, SliderFollowsThePointerAndDropdownSelectsWithOrWithoutNotice) {
  UI::Slider* slider = UI::Factory::MakeSlider(canvas, "Volume", {600, 48});
  auto* rect = slider->gameObject()->GetComponent<UI::RectTransform>();
  rect->SetAnchors({0, 0}, {0, 0});
  rect->pivot = {0, 0};
  rect->anchoredPosition = {100, 100};
  float last = -1;
  slider->onValueChanged.AddListener([&last](float v) { last = v; });
  events.Drag({400, 124}, {550, 124});
  // The slider spans x 100..700, so releasing at 550 gives 450 / 600 = 0.75.
  EXPECT_NEAR(slider->Value(), 0.75f, 1e-3f);
  EXPECT_NEAR(last, 0.75f, 1e-3f);
  // The fill is sized through its right anchor, which follows the value directly.
  EXPECT_EQ(slider->fillRect->anchorMax.x, slider->Value());

  UI::Dropdown* dropdown = UI::Factory::MakeDropdown(canvas, "Lang", {"简体中文", "繁體中文", "English"});
  auto* dropRect = dropdown->gameObject()->GetComponent<UI::RectTransform>();
  dropRect->SetAnchors({0, 0}, {0, 0});
  dropRect->pivot = {0, 0};
  dropRect->anchoredPosition = {100, 400};
  int notified = -1;
  dropdown->onValueChanged.AddListener([&notified](int v) { notified = v; });
  dropdown->SetValueWithoutNotify(1);
  // Still the initial -1: the value and the caption changed without calling the listener.
  EXPECT_EQ(notified, -1);
  EXPECT_EQ(dropdown->captionText->text, "繁體中文");
  events.Click({200, 440});
  ASSERT_TRUE(dropdown->IsExpanded());
  // The list has just been created by the click, so its items need a layout pass before their
  // rectangles can be read.
  ui.UpdateLayout();
  // Items are numbered from 0, so this is the third option.
  auto itemRect = dropdown->ListObject()->Find("Item 2")->GetComponent<UI::RectTransform>()->WorldRect();
  events.Click(itemRect.Center());
  EXPECT_EQ(notified, 2);
  EXPECT_EQ(dropdown->Value(), 2);
  EXPECT_FALSE(dropdown->IsExpanded());
}

TEST_F(InputRoutingTest, PasswordFieldMasksTypedTextAndEndsOnReturn) {
  UI::InputField* field = UI::Factory::MakeInputField(canvas, "Password", "密码", true);
  auto* rect = field->gameObject()->GetComponent<UI::RectTransform>();
  rect->SetAnchors({0, 0}, {0, 0});
  rect->pivot = {0, 0};
  // Set before typing: "secret99" is cut to "secret", and the backspace then leaves "secre".
  field->characterLimit = 6;
  std::string ended;
  field->onEndEdit.AddListener([&ended](const std::string& t) { ended = t; });
  events.Click({50, 50});
  EXPECT_TRUE(field->IsFocused());
  events.TextInput("secret99");
  events.KeyDown(SDLK_BACKSPACE);
  EXPECT_EQ(field->GetText(), "secre");
  // One star for each remaining character, while GetText still returns the real text.
  EXPECT_EQ(field->DisplayText(), "*****");
  events.KeyDown(SDLK_RETURN);
  // Return reports the text to the listener and also takes the focus away.
  EXPECT_EQ(ended, "secre");
  EXPECT_FALSE(field->IsFocused());
}

}  // namespace

namespace {

TEST(InputRoutingApp, MouseEventsOfTheEventPumpReachButtonsInTheInputPhase) {
  Engine::AppConfig config;
  config.headless = true;
  Engine::App app(config);
  ASSERT_TRUE(app.Init());
  Engine::GameObject* canvas = UI::Factory::RootCanvas("Canvas");
  UI::Button* button = UI::Factory::MakeButton(canvas, "BtnOk", "OK");  // centred, 360x120
  int clicks = 0;
  button->onClick.AddListener([&clicks] { ++clicks; });
  app.RunFrame(1.0 / 60);  // first layout pass

  // Events pushed here wait in the queue and have no effect until the next RunFrame.
  const auto push = UI::Testing::PushMouse;
  push(SDL_MOUSEMOTION, 540, 960);
  push(SDL_MOUSEBUTTONDOWN, 540, 960);
  // Press and release go into separate frames so that the pressed state can be seen between them;
  // the click is counted only after the release.
  app.RunFrame(1.0 / 60);
  EXPECT_TRUE(button->IsPressed());
  push(SDL_MOUSEBUTTONUP, 540, 960);
  app.RunFrame(1.0 / 60);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button->IsPressed());
}

}  // namespace
