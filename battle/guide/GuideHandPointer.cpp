/*
 * Makes the hand picture and derives its pulse from elapsed seconds alone, with no state kept
 * between frames, so the caller owns the clock.
 */
#include "battle/guide/GuideHandPointer.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Game {
namespace {

// Back and forth between 0 and 1 over `period` seconds each way.
float PingPong(float t, float period) {
  // The second half of the cycle is folded back: with a period of 0.8, t = 1.2 gives phase 1.5 and
  // then 0.5.
  const float phase = std::fmod(t / period, 2.0f);
  return Engine::EaseValue(Engine::Ease::InOutSine, phase <= 1 ? phase : 2 - phase);
}

}  // namespace

Engine::GameObject* GuideHandPointer::Create(Engine::GameObject* parent) {
  Engine::GameObject* hand = UI::Factory::Element("Hand", parent, {170, 170});
  // Scaling works around the pivot, so the fingertip stays on its point while the hand pulses.
  hand->GetComponent<UI::RectTransform>()->pivot = {0.3f, 0.08f};  // the fingertip
  UI::Factory::AddImage(hand, "Atlas/Guide/Hand")->raycastTarget = false;
  return hand;
}

float GuideHandPointer::Scale(GuideHand hand, float seconds) {
  const bool small = hand == GuideHand::SMALL;
  const float base = small ? kSmallScale : 1.0f;
  const float low = small ? 0.4f : 0.8f;
  // A SMALL hand at 0.8 seconds is at the far end: 0.6 + (0.4 - 0.6) * 1 = 0.4.
  return base + (low - base) * PingPong(seconds, kPulse);
}

void GuideHandPointer::Pulse(Engine::GameObject* hand, GuideHand size, float seconds) {
  const float scale = Scale(size, seconds);
  hand->transform().SetLocalScale({scale, scale});
}

}  // namespace Game
