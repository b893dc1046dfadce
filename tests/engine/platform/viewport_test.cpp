#include <gtest/gtest.h>

#include "engine/platform/Viewport.h"

TEST(Viewport, LetterboxesThePortraitCanvasAndMapsPointsBothWays) {
  Engine::Viewport view;
  // A landscape window at double density: bars left and right.
  view.Update(800, 600, 1600, 1200);
  EXPECT_FLOAT_EQ(view.Scale(), 1200.0f / 1920.0f);
  const Engine::Rect box = view.Letterbox();
  EXPECT_FLOAT_EQ(box.h, 1200.0f);
  EXPECT_FLOAT_EQ(box.w, 675.0f);
  EXPECT_FLOAT_EQ(box.x, (1600.0f - 675.0f) / 2.0f);
  EXPECT_FLOAT_EQ(box.y, 0.0f);

  // The window centre is the canvas centre; a window corner lies on a bar.
  const Engine::Vec2 centre = view.WindowToReference({400, 300});
  EXPECT_NEAR(centre.x, 540.0f, 1e-3f);
  EXPECT_NEAR(centre.y, 960.0f, 1e-3f);
  EXPECT_FALSE(Engine::Viewport::OnCanvas(view.WindowToReference({0, 0})));
  const Engine::Vec2 back = view.ReferenceToWindow({1080, 1920});
  EXPECT_NEAR(back.x, 400.0f + 675.0f / 4.0f, 1e-3f);
  EXPECT_NEAR(back.y, 600.0f, 1e-3f);
  const Engine::Vec2 touch = view.NormalizedToReference({0.5f, 1.0f});
  EXPECT_NEAR(touch.x, 540.0f, 1e-3f);
  EXPECT_NEAR(touch.y, 1920.0f, 1e-3f);

  // A tall window: bars above and below.
  view.Update(540, 1200, 540, 1200);
  EXPECT_FLOAT_EQ(view.Letterbox().x, 0.0f);
  EXPECT_FLOAT_EQ(view.Letterbox().y, (1200.0f - 960.0f) / 2.0f);
}
