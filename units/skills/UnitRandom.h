#pragma once
// The battle units' float draw: uniform over [0, 1] with both ends possible; a chance c
// applies when the draw is not above c (so a chance of 1 always applies, 0 almost never).

#include "battle/board/model/BoardRandom.h"

namespace Game {

inline float UnitRandom(BoardRandom& random) {
  constexpr int kSteps = 1 << 24;  // float steps of [0, 1], 1 included
  return static_cast<float>(random.Range(0, kSteps + 1)) / static_cast<float>(kSteps);
}

}  // namespace Game
