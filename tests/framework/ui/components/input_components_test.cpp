// DoubleClickButton and DragDispatch driven through the real pointer routing.

#include <gtest/gtest.h>

#include <vector>

#include "engine/app/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "framework/ui/components/DoubleClickButton.h"
#include "framework/ui/components/DragDispatch.h"

namespace UI {
namespace {

using Engine::GameObject;
using Engine::Vec2;

// A drag receiver that records what it was given.
class DragRecorder : public PointerHandler {
 public:
  // Takes no part in presses, so on an object with other handlers it records drags alone.
  bool WantsPointer() const override { return false; }
  bool WantsDrag() const override { return true; }
  void OnInitializePotentialDrag(PointerEvent&) override { ++potential; }
  void OnBeginDrag(PointerEvent&) override { ++begins; }
  // Keeps every position in order, so a test can check both the last one and whether the drag
  // moved at all.
  void OnDrag(PointerEvent& e) override { positions.push_back(e.position); }
  void OnEndDrag(PointerEvent&) override { ++ends; }
  int potential = 0, begins = 0, ends = 0;
  std::vector<Vec2> positions;
};

// Puts boxes on a bare canvas and sends pointer events through the event system, so that hit
// testing and routing decide who receives them.
class InputComponentsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = GameObject::Create("Canvas");
    root_->AddComponent<Canvas>();
    root_->AddComponent<CanvasScaler>();
    root_->AddComponent<RectTransform>();
  }
  // The image is what the pointer can hit; a test that wants a box passed over turns its
  // raycastTarget off.
  GameObject* Box(const char* name, GameObject* parent, Vec2 size) {
    GameObject* obj = GameObject::Create(name, parent);
    obj->AddComponent<RectTransform>()->sizeDelta = size;
    obj->AddComponent<Image>();
    return obj;
  }
  EventSystem& Events() { return UISystem::Get().Events(); }

  Engine::Runtime runtime_;
  GameObject* root_ = nullptr;
};

TEST_F(InputComponentsTest, LongPressFiresOnceAndSuppressesTheClick) {
  auto* button = Box("Button", root_, {300, 120})->AddComponent<DoubleClickButton>();
  int clicks = 0, doubles = 0, longs = 0, overs = 0;
  button->onClick.AddListener([&] { ++clicks; });
  button->OnDoubleClick.AddListener([&] { ++doubles; });
  button->OnLongPress.AddListener([&] { ++longs; });
  button->OnLongPressOver.AddListener([&] { ++overs; });
  // One frame first, so that the new button is laid out before a pointer looks for it.
  runtime_.Step(0.016);

  Events().PointerDown({540, 960});
  runtime_.StepFrames(12, 0.1);  // held 1.2 s
  Events().PointerUp({540, 960});
  EXPECT_EQ(longs, 1);
  // The end of the long press is reported on release, not when the press becomes long.
  EXPECT_EQ(overs, 1);
  EXPECT_EQ(clicks, 0);

  // Half a second of rest keeps the release above from counting as the first half of a double
  // click.
  runtime_.StepFrames(5, 0.1);
  Events().Click({540, 960});  // a short press: a normal click
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(overs, 2);         // every release
  // No frame is stepped between the two clicks, so no time passes between them. The second goes to
  // OnDoubleClick in place of onClick, which is why clicks stays at 1.
  Events().Click({540, 960});  // second click within the double-click time
  EXPECT_EQ(doubles, 1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(longs, 1);
}

TEST_F(InputComponentsTest, LeavingTheButtonCancelsTheLongPress) {
  auto* button = Box("Button", root_, {300, 120})->AddComponent<DoubleClickButton>();
  int longs = 0;
  button->OnLongPress.AddListener([&] { ++longs; });
  runtime_.Step(0.016);
  // The same 3 goes with the down, the move and the up, so that they belong to one press.
  Events().PointerDown({540, 960}, 3);
  // The button reaches from y 900 to 1020, so 1500 is well outside.
  Events().PointerMove({540, 1500}, 3);  // outside: exit
  // 1.5 s is longer than the 1.2 s that gave a long press in the test above, so its absence here
  // comes from leaving the button.
  runtime_.StepFrames(15, 0.1);
  Events().PointerUp({540, 1500}, 3);
  EXPECT_EQ(longs, 0);
}

TEST_F(InputComponentsTest, DiagonalDragGoesHorizontalAndStaysThere) {
  GameObject* outer = Box("Pages", root_, {1080, 1920});
  // The outer box is not hit by the pointer itself; what it records has come through the
  // dispatcher.
  outer->GetComponent<Image>()->raycastTarget = false;
  auto* pages = outer->AddComponent<DragRecorder>();
  GameObject* inner = Box("List", outer, {800, 800});
  auto* dispatch = inner->AddComponent<DragDispatch>();
  auto* list = inner->AddComponent<DragRecorder>();  // the list's own vertical scroller
  // Sideways drags go to the outer pages, upright ones to the list on the dispatcher's own object.
  dispatch->HDragGo = outer;
  dispatch->VDragGo = inner;
  runtime_.Step(0.016);

  Events().PointerDown({540, 960});
  Events().PointerMove({570, 970});   // (+30, +10): horizontal
  // Measured from the press this is (+35, +140), which would be vertical if the direction were
  // judged again; it is fixed by the first move until the drag ends.
  Events().PointerMove({575, 1100});  // then mostly vertical: still horizontal
  Events().PointerUp({575, 1100});
  EXPECT_EQ(dispatch->curDragType, DragDispatchType::None);  // forgotten at the end
  EXPECT_EQ(pages->begins, 1);
  EXPECT_EQ(pages->potential, 1);
  EXPECT_EQ(pages->ends, 1);
  ASSERT_GE(pages->positions.size(), 2u);
  // The position is passed on unchanged, including the upright part of the movement.
  EXPECT_EQ(pages->positions.back(), (Vec2{575, 1100}));
  // The list saw its drag held at the start: no movement.
  for (Vec2 p : list->positions) EXPECT_EQ(p, (Vec2{570, 970}));
}

TEST_F(InputComponentsTest, VerticalDragStaysWithTheElementItself) {
  GameObject* outer = Box("Pages", root_, {1080, 1920});
  outer->GetComponent<Image>()->raycastTarget = false;
  auto* pages = outer->AddComponent<DragRecorder>();
  GameObject* inner = Box("List", outer, {800, 800});
  auto* dispatch = inner->AddComponent<DragDispatch>();
  auto* list = inner->AddComponent<DragRecorder>();
  dispatch->HDragGo = outer;
  dispatch->VDragGo = inner;
  runtime_.Step(0.016);

  // (+5, +200) from the press is vertical, so the receiver is the list.
  Events().Drag({540, 900}, {545, 1100});
  EXPECT_EQ(dispatch->Receiver(), nullptr);  // forgotten after the end
  EXPECT_EQ(pages->begins, 0);
  EXPECT_TRUE(pages->positions.empty());
  // The dispatcher and the recorder sit on the same object, which is also VDragGo; a count of 1
  // shows that the drag is not delivered a second time.
  EXPECT_EQ(list->begins, 1);
  ASSERT_FALSE(list->positions.empty());
  EXPECT_EQ(list->positions.back(), (Vec2{545, 1100}));  // moved as usual
}

}  // namespace
}  // namespace UI
