// ScreenFit: game area, bars and safe area for tall, wide and notched screens; a repeated
// size does nothing; an invalid set-up is reported.

#include <gtest/gtest.h>

#include "engine/app/Runtime.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "framework/ui/components/ScreenFit.h"
#include "tests/engine/support/ErrorLines.h"

namespace UI {
namespace {

using Engine::GameObject;

class ScreenFitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<Canvas>();
    auto* scaler = root->AddComponent<CanvasScaler>();
    root->AddComponent<RectTransform>();
    fit_ = root->AddComponent<ScreenFit>();
    fit_->Canvas = scaler;
    auto child = [root](const char* name) {
      return GameObject::Create(name, root)->AddComponent<RectTransform>();
    };
    fit_->GameArea = child("GameArea");
    fit_->SafeArea = child("SafeArea");
    fit_->LeftEdge = child("Left");
    fit_->RightEdge = child("Right");
    fit_->TopEdge = child("Top");
    fit_->BottomEdge = child("Bottom");
  }
  static bool Shown(const Engine::Handle<RectTransform>& r) {
    return r.Get()->gameObject()->ActiveSelf();
  }

  Engine::Runtime runtime_;
  ScreenFit* fit_ = nullptr;
};

TEST_F(ScreenFitTest, TallPhoneGetsTopAndBottomBarsAndTheSameSizeAgainDoesNothing) {
  Engine::Log::Capture capture;
  ASSERT_TRUE(fit_->Fit({1080, 2400}, {0, 0, 1080, 2400}));
  EXPECT_TRUE(capture.Contains("ScreenFit: 1080 x 2400"));
  EXPECT_EQ(fit_->CanvasSize(), (Engine::Vec2{1080, 2400}));
  EXPECT_EQ(fit_->GameAreaRect(), (Engine::Rect{0, 30, 1080, 2340}));
  EXPECT_TRUE(Shown(fit_->TopEdge));
  EXPECT_TRUE(Shown(fit_->BottomEdge));
  EXPECT_FALSE(Shown(fit_->LeftEdge));
  EXPECT_FALSE(Shown(fit_->RightEdge));
  EXPECT_EQ(fit_->TopEdge->sizeDelta.y, 30.0f);
  EXPECT_EQ(fit_->BottomEdge->sizeDelta.y, 30.0f);
  EXPECT_EQ(fit_->SafeRect(), (Engine::Rect{0, 30, 1080, 2340}));
  EXPECT_FLOAT_EQ(fit_->SafeScale(), 1.0f);

  // The layout pass places the game area inside the 1080 x 2400 canvas.
  UISystem::Get().SetScreenSize({1080, 2400});
  UISystem::Get().UpdateLayout();
  const Engine::Rect area = fit_->GameArea->WorldRect();
  EXPECT_NEAR(area.h, 2340.0f, 0.01f);
  EXPECT_NEAR(area.y, 30.0f, 0.01f);

  capture.Clear();
  fit_->GameArea->sizeDelta = {1, 1};  // would be put back by a fit
  EXPECT_FALSE(fit_->Fit({1080, 2400}, {0, 0, 1080, 2400}));
  EXPECT_FALSE(capture.Contains("ScreenFit:"));
  EXPECT_EQ(fit_->GameArea->sizeDelta, (Engine::Vec2{1, 1}));
}

TEST_F(ScreenFitTest, WideTabletGetsSideBarsAndModerateShapesNone) {
  ASSERT_TRUE(fit_->Fit({2048, 1536}, {0, 0, 2048, 1536}));  // landscape: r = 0.75 < 4/3
  EXPECT_EQ(fit_->CanvasSize(), (Engine::Vec2{2560, 1920}));
  EXPECT_EQ(fit_->GameAreaRect(), (Engine::Rect{560, 0, 1440, 1920}));
  EXPECT_TRUE(Shown(fit_->LeftEdge));
  EXPECT_TRUE(Shown(fit_->RightEdge));
  EXPECT_FALSE(Shown(fit_->TopEdge));
  EXPECT_EQ(fit_->LeftEdge->sizeDelta.x, 560.0f);

  ASSERT_TRUE(fit_->Fit({1080, 2160}, {0, 0, 1080, 2160}));  // 18:9 is below Tall: no bars
  EXPECT_EQ(fit_->GameAreaRect(), (Engine::Rect{0, 0, 1080, 2160}));
  EXPECT_FALSE(Shown(fit_->TopEdge));
  EXPECT_FALSE(Shown(fit_->LeftEdge));
}

TEST_F(ScreenFitTest, NotchedSafeAreaIsExtendedDownAndScaledWhenSmallerThanTheReference) {
  // A 100-pixel notch at the top and a 50-pixel home bar at the bottom of a 1080 x 1800 screen.
  ASSERT_TRUE(fit_->Fit({1080, 1800}, {0, 100, 1080, 1650}));
  const float k = 1152.0f / 1080.0f;  // canvas units per pixel (canvas 1152 x 1920)
  EXPECT_NEAR(fit_->SafeRect().y, 100 * k, 1e-3f);
  EXPECT_NEAR(fit_->SafeRect().h, 1700 * k, 1e-3f);  // down to the screen's bottom edge
  const float scale = std::min(1152.0f / 1080.0f, 1700 * k / 1920.0f);
  EXPECT_NEAR(fit_->SafeScale(), scale, 1e-5f);
  EXPECT_NEAR(fit_->SafeArea->sizeDelta.y * scale, 1700 * k, 1e-2f);
  EXPECT_NEAR(fit_->SafeArea->transform().LocalScale().x, scale, 1e-5f);

  fit_->BottomMargin = true;
  ASSERT_TRUE(fit_->Fit({1080, 1801}, {0, 100, 1080, 1651}));
  EXPECT_NEAR(fit_->SafeRect().h, 1651 * (1920.0f / 1801.0f), 1e-2f);  // the inset is kept
}

TEST_F(ScreenFitTest, InvalidSetUpIsReportedAndFitsNothing) {
  ::Testing::ExpectErrorLines({"ScreenFit: Tall rate < Wide rate!"});
  fit_->Wide = {9, 20};  // taller than Tall
  Engine::Log::Capture capture;
  EXPECT_FALSE(fit_->Fit({1080, 2400}, {0, 0, 1080, 2400}));
  EXPECT_TRUE(capture.Contains("ScreenFit: Tall rate < Wide rate!"));
  EXPECT_FALSE(fit_->fited);
  EXPECT_EQ(ScreenFit::Ins(), fit_);
}

}  // namespace
}  // namespace UI
