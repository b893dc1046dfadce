#pragma once
// Small geometry of the weapons' frames.

#include <cmath>

#include "engine/core/Math.h"

namespace Game {

// `v` turned by `degrees`, counter-clockwise.
inline Engine::Vec2 Turn(Engine::Vec2 v, float degrees) {
  const float a = degrees * Engine::kDegToRad;
  const float c = std::cos(a);
  const float s = std::sin(a);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace Game
