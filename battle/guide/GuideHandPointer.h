#pragma once
// The tutorial's pulsing hand pointer, shared by the battle overlay and the home page's guide
// steps: the "Atlas/Guide/Hand" picture with its fingertip as the pivot, taking no hits so
// the control under it stays free to press.
//
//   Engine::GameObject* hand = GuideHandPointer::Create(overlay);
//   GuideHandPointer::Pulse(hand, GuideHand::SMALL, seconds);   // each frame

#include "battle/guide/GuideData.h"

namespace Engine {
class GameObject;
}

namespace Game {

struct GuideHandPointer {
  static constexpr float kPulse = 0.8f;       // unscaled seconds each way
  static constexpr float kSmallScale = 0.6f;  // a SMALL hand against a BIG one (1)

  // "Hand" under `parent`, 170 x 170 at full size.
  static Engine::GameObject* Create(Engine::GameObject* parent);
  // The scale `seconds` into the pulse: BIG between 1 and 0.8, SMALL between 0.6 and 0.4.
  static float Scale(GuideHand hand, float seconds);
  static void Pulse(Engine::GameObject* hand, GuideHand size, float seconds);
};

}  // namespace Game
