// Tweens bound to scene objects, driven by the frame loop: the owner freed mid-tween, both
// clocks at time scale 0, kill and rewind by object, UI colour, alpha and fill.

#include <gtest/gtest.h>

#include "engine/app/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace Engine {
namespace {

class NodeTweenTest : public ::testing::Test {
 protected:
  // The tween manager is one shared instance that outlives a test, so it is emptied on both sides:
  // leftover tweens would upset the Count() checks and could point at objects of an earlier test.
  void SetUp() override { TweenManager::Instance().Clear(); }
  void TearDown() override { TweenManager::Instance().Clear(); }
  Runtime runtime_;
};

TEST_F(NodeTweenTest, FrameLoopDrivesTweensOfAnObject) {
  GameObject* card = GameObject::Create("Card");
  card->transform().SetLocalPosition({10.0f, 20.0f});
  Tweens::LocalMoveX(card, 110.0f, 1.0f)->SetEase(Ease::Linear);
  Tweens::LocalMoveY(card, 120.0f, 1.0f)->SetEase(Ease::Linear);  // both axes at once
  Tweens::Scale(card, 2.0f, 1.0f)->SetEase(Ease::Linear);
  Tweens::Rotate(card, 90.0f, 1.0f)->SetEase(Ease::Linear);
  // Five frames of 0.1 s are half of each one-second tween, and linear easing makes that half the
  // way: x = 10 + 0.5 * 100 = 60, y = 20 + 0.5 * 100 = 70, scale 1.5 and 45 degrees.
  runtime_.StepFrames(5, 0.1);
  EXPECT_NEAR(card->transform().LocalPosition().x, 60.0f, 1e-3f);
  EXPECT_NEAR(card->transform().LocalPosition().y, 70.0f, 1e-3f);
  EXPECT_NEAR(card->transform().LocalScale().x, 1.5f, 1e-4f);
  EXPECT_NEAR(card->transform().LocalRotation(), 45.0f, 1e-3f);
  // Six frames, not five: the total of 1.1 s passes the end, so rounding in the summed deltas
  // cannot leave a tween just short of it. The finished tweens must then have left the manager.
  runtime_.StepFrames(6, 0.1);
  EXPECT_FLOAT_EQ(card->transform().LocalPosition().x, 110.0f);
  EXPECT_EQ(TweenManager::Instance().Count(), 0);
}

TEST_F(NodeTweenTest, FreedOwnerMidTweenEndsTheTweenSilently) {
  GameObject* parent = GameObject::Create("Parent");
  GameObject* child = GameObject::Create("Child", parent);
  bool called = false;
  auto move = Tweens::LocalMove(child, {500.0f, 0.0f}, 1.0f);
  // The same flag is set by completion, by kill and by the sequence's callback below, so one check
  // proves that none of them ran after the owner was freed.
  move->OnComplete([&] { called = true; }).OnKill([&] { called = true; });
  auto seq = Tweens::MakeSequence();
  seq->Append(Tweens::Scale(child, 3.0f, 0.5f)).AppendCallback([&] { called = true; });
  EXPECT_EQ(seq->Target(), child);  // took the binding of its first tween
  runtime_.StepFrames(2, 0.1);
  GameObject::Destroy(parent);  // the child goes with it
  // Two more seconds outlast both the one-second move and the half-second sequence, so a tween
  // that survived its owner would have had time to finish and call back.
  runtime_.StepFrames(20, 0.1);
  EXPECT_FALSE(called);
  EXPECT_EQ(TweenManager::Instance().Count(), 0);
  EXPECT_FALSE(move->IsActive());
  EXPECT_FALSE(seq->IsActive());
}

TEST_F(NodeTweenTest, UnscaledTweensRunAtTimeScaleZero) {
  GameObject* obj = GameObject::Create("Dialog");
  Time::SetTimeScale(0.0f);
  // A scale set between frames counts from the next frame, so one frame is stepped before the
  // tweens are made.
  runtime_.Step(0.1);
  Tweens::LocalMoveX(obj, 100.0f, 1.0f)->SetEase(Ease::Linear).SetUnscaled(true);
  GameObject* board = GameObject::Create("Board");
  Tweens::LocalMoveX(board, 100.0f, 1.0f)->SetEase(Ease::Linear);
  // The unscaled tween gets 5 * 0.1 s and reaches 50, while the board's tween gets 5 * 0 and stays
  // put.
  runtime_.StepFrames(5, 0.1);
  EXPECT_NEAR(obj->transform().LocalPosition().x, 50.0f, 1e-3f);
  EXPECT_FLOAT_EQ(board->transform().LocalPosition().x, 0.0f);
  Time::SetTimeScale(2.0f);
  runtime_.StepFrames(2, 0.1);  // set between frames: applies from the next one
  // Two frames of 0.1 s at scale 2 give 0.4 s, so x = 40; the frames at scale 0 added nothing.
  EXPECT_NEAR(board->transform().LocalPosition().x, 40.0f, 1e-3f);
}

TEST_F(NodeTweenTest, KillAndRewindByObject) {
  GameObject* obj = GameObject::Create("Icon");
  GameObject* other = GameObject::Create("Other");
  Tweens::LocalMoveX(obj, 100.0f, 1.0f)->SetEase(Ease::Linear).SetAutoKill(false);
  Tweens::Scale(obj, 2.0f, 1.0f)->SetEase(Ease::Linear).SetAutoKill(false);
  Tweens::LocalMoveX(other, 100.0f, 1.0f)->SetEase(Ease::Linear);
  runtime_.StepFrames(5, 0.1);
  // The count covers the move and the scale of this object; the tween of `other` is not touched.
  EXPECT_EQ(Tweens::Rewind(obj), 2);
  EXPECT_FLOAT_EQ(obj->transform().LocalPosition().x, 0.0f);
  EXPECT_FLOAT_EQ(obj->transform().LocalScale().x, 1.0f);
  EXPECT_EQ(Tweens::Kill(obj), 2);
  runtime_.StepFrames(2, 0.1);
  EXPECT_FLOAT_EQ(obj->transform().LocalPosition().x, 0.0f);
  // The other object's tween ran through all 5 + 2 frames, 0.7 s, unaffected by the rewind and the
  // kill.
  EXPECT_NEAR(other->transform().LocalPosition().x, 70.0f, 1e-3f);
}

TEST_F(NodeTweenTest, ColourAlphaAndFillOfUiComponents) {
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<UI::Canvas>();
  GameObject* bar = GameObject::Create("Bar", canvas);
  auto* image = bar->AddComponent<UI::Image>();
  auto* group = canvas->AddComponent<UI::CanvasGroup>();
  image->color = Color{0, 0, 0, 255};
  image->fillAmount = 0.0f;
  Tweens::ColorTo(image, Color{200, 100, 50, 255}, 1.0f)->SetEase(Ease::Linear);
  // Both tweens work on the same colour, and the colour tween's target alpha is 255. The value
  // near 128 checked below holds only if the fade's alpha is the one that stays.
  Tweens::Fade(image, 0.0f, 1.0f)->SetEase(Ease::Linear);  // alpha beside the colour tween
  Tweens::Fill(image, 1.0f, 1.0f)->SetEase(Ease::Linear);
  Tweens::Fade(group, 0.5f, 1.0f)->SetEase(Ease::Linear);
  runtime_.StepFrames(5, 0.1);
  EXPECT_NEAR(image->color.r, 100, 1);
  EXPECT_NEAR(image->color.g, 50, 1);
  EXPECT_NEAR(image->color.a, 128, 2);
  EXPECT_NEAR(image->fillAmount, 0.5f, 1e-4f);
  // Halfway from 1 to 0.5.
  EXPECT_NEAR(group->alpha, 0.75f, 1e-4f);
}

TEST_F(NodeTweenTest, PunchAndShakeOfAnObjectEndWhereTheyStarted) {
  GameObject* obj = GameObject::Create("Coin");
  obj->transform().SetLocalPosition({100.0f, 100.0f});
  Tweens::PunchScale(obj, {0.3f, 0.3f}, 0.5f);
  Tweens::ShakePosition(obj, {20.0f, 20.0f}, 0.5f);
  // At 0.3 s both half-second effects are still running, so the position must be off its start;
  // three more frames make 0.6 s, past the end, where position and scale must be back without any
  // drift.
  runtime_.StepFrames(3, 0.1);
  EXPECT_NE(obj->transform().LocalPosition(), (Vec2{100.0f, 100.0f}));
  runtime_.StepFrames(3, 0.1);
  EXPECT_FLOAT_EQ(obj->transform().LocalPosition().x, 100.0f);
  EXPECT_FLOAT_EQ(obj->transform().LocalScale().x, 1.0f);
}

}  // namespace
}  // namespace Engine
