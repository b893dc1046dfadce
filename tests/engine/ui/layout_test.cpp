/*
 * Checks where UI rectangles end up after a layout pass, using positions worked out by hand in
 * y-down coordinates. The fixture tests build elements under one root canvas, set layout inputs,
 * call UpdateLayout and then read WorldRect or Size. That order matters, because results are read
 * from the last pass and changing an input does not move anything by itself. The final test drives
 * three Runtimes through Step instead, to see when frames with drawing turned off are laid out.
 */
#include <gtest/gtest.h>

#include "engine/app/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Factory.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace {

using Engine::Rect;
using Engine::Vec2;

class LayoutTest : public ::testing::Test {
 protected:
  // Members are initialised in declaration order, so the runtime must stay first: the two
  // initialisers below already use the UI system and create a scene object.
  Engine::Runtime runtime;
  UI::UISystem& ui = UI::UISystem::Get();
  Engine::GameObject* canvas = UI::Factory::RootCanvas("Canvas");

  // Adds an element under parent and writes its layout inputs only; its world rectangle is not
  // meaningful until the next UpdateLayout.
  UI::RectTransform* Child(Engine::GameObject* parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot,
                           Vec2 pos, Vec2 size) {
    auto* rect = UI::Factory::Element("Child", parent)->GetComponent<UI::RectTransform>();
    rect->SetAnchors(anchorMin, anchorMax);
    rect->pivot = pivot;
    rect->anchoredPosition = pos;
    rect->sizeDelta = size;
    return rect;
  }
};

// Failures are reported at these lines rather than in the calling test, so tests that loop over
// cases add a SCOPED_TRACE to show which case failed.
void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f);
  EXPECT_NEAR(actual.y, expected.y, 0.01f);
  EXPECT_NEAR(actual.w, expected.w, 0.01f);
  EXPECT_NEAR(actual.h, expected.h, 0.01f);
}

TEST_F(LayoutTest, AnchorsAndPivotsPlaceRectanglesOnTheReferenceCanvas) {
  struct Case {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, pos, size;
    Rect expected;  // world rect, y down
  };
  // The pivot point of the rect lands on the anchor point plus pos, and size is added to the span
  // between the anchors. For the bottom-right case, (1080, 1920) plus (-10, -10) gives (1070,
  // 1910), and subtracting the full 100 by 50 gives (970, 1860). For the stretched case, 1080 - 40
  // = 1040 and 1920 - 60 = 1860, which the centred pivot splits into insets of 20 and 30.
  const Case cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {440, 910, 200, 100}},
      {"top-left corner", {0, 0}, {0, 0}, {0, 0}, {20, 30}, {200, 100}, {20, 30, 200, 100}},
      {"bottom-right, pivot at its corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50},
       {970, 1860, 100, 50}},
      {"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -60},
       {20, 30, 1040, 1860}},
      {"top bar stretched across", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 180}, {0, 0, 1080, 180}},
      {"pivot offset moves the rect", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0, 0}, {100, 100},
       {540, 860, 100, 100}},
  };
  for (const Case& c : cases) {
    auto* rect = Child(canvas, c.anchorMin, c.anchorMax, c.pivot, c.pos, c.size);
    ui.UpdateLayout();
    SCOPED_TRACE(c.what);
    ExpectRect(rect->WorldRect(), c.expected);
  }
}

TEST_F(LayoutTest, NestedRectanglesFollowTheirParentsSizeAndScale) {
  auto* panel = Child(canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {800, 600});
  // The panel's top-left is (140, 660). The anchors span its full width and upper half, 800 by
  // 300, so the size delta leaves 780 by 280, and the offset of 10 puts the corner at (150, 670).
  auto* inner = Child(panel->gameObject(), {0, 0}, {1, 0.5f}, {0, 0}, {10, 10}, {-20, -20});
  ui.UpdateLayout();
  ExpectRect(inner->WorldRect(), {150, 670, 780, 280});
  EXPECT_EQ(inner->Size(), (Vec2{780, 280}));
  // At half scale the panel shrinks around (540, 960), so its corner moves to (340, 810). The
  // inner offset of 10 becomes 5, giving (345, 815), and the size halves to 390 by 140.
  panel->transform().SetLocalScale({0.5f, 0.5f});
  ui.UpdateLayout();
  ExpectRect(inner->WorldRect(), {345, 815, 390, 140});  // scaled about the panel's centre
  auto corners = inner->WorldCorners();
  EXPECT_NEAR(corners[2].x, 735, 0.01f);  // bottom-right
  EXPECT_NEAR(corners[2].y, 955, 0.01f);
}

TEST_F(LayoutTest, CanvasScalerKeepsTheReferenceResolutionVisible) {
  struct Case {
    Vec2 screen;
    float factor;
    Vec2 canvasSize;
  };
  // The factor is the smaller of width / 1080 and height / 1920, and the canvas size is the screen
  // divided by it. For 720 by 1600 the ratios are 0.667 and 0.833, so 0.667 wins and the canvas
  // measures 1080 by 2400.
  const Case cases[] = {
      {{1080, 1920}, 1.0f, {1080, 1920}},
      {{540, 960}, 0.5f, {1080, 1920}},
      {{1080, 2400}, 1.0f, {1080, 2400}},  // taller screen: width fixed, more height
      {{2160, 1920}, 1.0f, {2160, 1920}},  // wider screen: height fixed
      {{720, 1600}, 720.0f / 1080.0f, {1080, 2400}},
  };
  // Stretched with no size delta, this child has exactly the canvas's size, so Size gives canvas
  // units while WorldRect gives screen pixels.
  auto* full = Child(canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  for (const Case& c : cases) {
    ui.SetScreenSize(c.screen);
    ui.UpdateLayout();
    SCOPED_TRACE(c.screen.x);
    EXPECT_NEAR(canvas->GetComponent<UI::Canvas>()->ScaleFactor(), c.factor, 1e-4f);
    EXPECT_NEAR(full->Size().x, c.canvasSize.x, 0.5f);
    EXPECT_NEAR(full->Size().y, c.canvasSize.y, 0.5f);
    ExpectRect(full->WorldRect(), {0, 0, c.screen.x, c.screen.y});
  }
}

TEST_F(LayoutTest, TransformMovesFromOutsideAreKeptByTheLayoutPass) {
  auto* rect = Child(canvas, {0, 0}, {0, 0}, {0, 0}, {100, 100}, {50, 50});
  ui.UpdateLayout();
  // Moves the transform directly, bypassing anchoredPosition. The next pass must take the
  // difference into anchoredPosition, (100, 100) + (30, -20) = (130, 80), instead of putting the
  // element back.
  rect->transform().SetLocalPosition(rect->transform().LocalPosition() + Vec2{30, -20});
  ui.UpdateLayout();
  EXPECT_EQ(rect->anchoredPosition, (Vec2{130, 80}));
  ExpectRect(rect->WorldRect(), {130, 80, 50, 50});
}

TEST_F(LayoutTest, VerticalLayoutStacksChildrenOnceInTheLayoutPassAndFitsItsContent) {
  // The height of 10 is only a starting value; fitContent replaces it with the height of the
  // stacked rows.
  auto* list = Child(canvas, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {400, 10});
  auto* group = list->gameObject()->AddComponent<UI::VerticalLayoutGroup>();
  group->spacing = 10;
  group->padding = {5, 20, 5, 20};
  group->childControlWidth = true;
  group->fitContent = true;
  std::vector<UI::RectTransform*> rows;
  for (int i = 0; i < 3; ++i) rows.push_back(Child(list->gameObject(), {}, {}, {0.5f, 0.5f}, {}, {50, 100}));
  EXPECT_EQ(rows[2]->anchoredPosition, (Vec2{}));  // deferred: nothing moved yet
  ui.UpdateLayout();
  // Top padding, three rows, two gaps and bottom padding make 360. Row 2 starts at 20 + 2 * (100 +
  // 10) = 240, and its width is 400 less 5 on each side.
  EXPECT_NEAR(list->Size().y, 20 + 3 * 100 + 2 * 10 + 20, 0.01f);
  ExpectRect(rows[0]->WorldRect(), {5, 20, 390, 100});
  ExpectRect(rows[2]->WorldRect(), {5, 240, 390, 100});
  // An inactive row gives up both its height and its gap, so row 2 moves up by 110, from 240 to
  // 130.
  rows[1]->gameObject()->SetActive(false);
  ui.UpdateLayout();
  ExpectRect(rows[2]->WorldRect(), {5, 130, 390, 100});
}

TEST_F(LayoutTest, GridPutsFourCellsPerRow) {
  auto* grid = Child(canvas, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {1000, 10});
  auto* layout = grid->gameObject()->AddComponent<UI::GridLayoutGroup>();
  layout->cellSize = {200, 240};
  layout->spacing = {20, 30};
  layout->constraintCount = 4;
  layout->fitContent = true;
  std::vector<UI::RectTransform*> cells;
  for (int i = 0; i < 6; ++i) cells.push_back(Child(grid->gameObject(), {}, {}, {0.5f, 0.5f}, {}, {1, 1}));
  ui.UpdateLayout();
  // Column 3 starts at 3 * (200 + 20) = 660. The fifth cell wraps to the second row at 240 + 30 =
  // 270, and two rows with one gap make the fitted height 2 * 240 + 30 = 510. The cells' own 1 by
  // 1 size is replaced by cellSize.
  ExpectRect(cells[3]->WorldRect(), {660, 0, 200, 240});
  ExpectRect(cells[4]->WorldRect(), {0, 270, 200, 240});
  EXPECT_NEAR(grid->Size().y, 510, 0.01f);
}

// Undrawn frames of a UI that asked for a pass once are laid out only when asked again; each
// Runtime's UI keeps that to itself (a second player asking does not undo the first's), and a UI
// that never asked lays out every frame.
TEST(UndrawnLayoutTest, EachUiThatAskedOnceLaysOutItsUndrawnFramesOnlyWhenAsked) {
  constexpr double kFrame = 1.0 / 60;
  Engine::Runtime first;
  // Each UI is fetched from its own Runtime, since three of them are alive at once and the test
  // compares their separate states.
  UI::UISystem& firstUi = first.Service<UI::UISystem>();
  Engine::Runtime second;
  UI::UISystem& secondUi = second.Service<UI::UISystem>();
  Engine::Runtime never;
  UI::UISystem& neverUi = never.Service<UI::UISystem>();
  for (Engine::Runtime* runtime : {&first, &second, &never}) runtime->SetDrawEnabled(false);

  firstUi.RequestLayout();
  first.Step(kFrame);
  EXPECT_FALSE(firstUi.LayoutPending()) << "an asked-for frame is laid out";
  first.Step(kFrame);
  EXPECT_TRUE(firstUi.LayoutPending()) << "an undrawn frame nobody asked for is skipped";

  secondUi.RequestLayout();
  second.Step(kFrame);
  second.Step(kFrame);
  EXPECT_TRUE(secondUi.LayoutPending());
  // The first UI still has its skipped pass outstanding here; another step must leave it pending
  // even though the second UI has made a request meanwhile.
  first.Step(kFrame);
  EXPECT_TRUE(firstUi.LayoutPending()) << "the second UI asking changed what the first does";

  never.Step(kFrame);
  EXPECT_FALSE(neverUi.LayoutPending()) << "a UI that never asked lays out every frame";
  firstUi.DrawList();
  EXPECT_FALSE(firstUi.LayoutPending()) << "reading the drawing list runs the skipped pass";
}

}  // namespace
