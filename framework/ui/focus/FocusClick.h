#pragma once
// How the focus layer presses what it points at, and whether a finger could.
//
//   FocusReachable(object)  the input rule routes a press at the object's centre to it (to
//                           the object's own receiver: itself or the nearest handler above)
//   FocusClick(object)      a press and release there through the UI's event system, exactly
//                           what a finger would do; an object the press cannot reach (a back
//                           button the key finds under a passing toast) gets the click
//                           delivered to its receiver directly
//
// Positions are the centre of the object's rectangle (its transform without one), world units.

#include "engine/core/Math.h"

namespace Engine {
class GameObject;
}

namespace Framework {

// The event-system pointer of the focus keys' presses.
inline constexpr int kFocusPointerId = -2;

Engine::Vec2 FocusCentre(const Engine::GameObject& object);
bool FocusReachable(const Engine::GameObject& object);
void FocusClick(Engine::GameObject* object);

}  // namespace Framework
