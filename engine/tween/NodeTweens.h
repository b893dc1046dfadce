#pragma once
// Tweens of scene objects and UI graphics. Each is bound to its object: it stops (without
// callbacks) once the object is destroyed, and its target key is the GameObject, so
// Tweens::Kill(object) ends every tween of that object.
//
//   Engine::Tweens::LocalMoveY(card, 240.0f, 0.3f)->SetEase(Engine::Ease::OutBack);
//   Engine::Tweens::Scale(icon, 1.2f, 0.15f)->SetLoops(2, Engine::LoopType::Yoyo);
//   Engine::Tweens::Fade(group, 0.0f, 0.2f)->SetUnscaled(true).OnComplete([] { ... });
//
// Positions are reference units (y down), rotations degrees, colours 0..255 per channel,
// alpha and fill 0..1. Colour, alpha and fill reach a component through ColorAccess /
// FloatAccess, so any component with such a value can be tweened; shortcuts for the UI
// graphic, canvas group and image are below.

#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/TweenManager.h"

namespace UI {
class Graphic;
class CanvasGroup;
class Image;
}  // namespace UI

namespace Engine {

class GameObject;
class Component;

struct ColorAccess {
  std::function<Color()> get;
  std::function<void(Color)> set;
};
struct FloatAccess {
  std::function<float()> get;
  std::function<void(float)> set;
};

namespace Tweens {

// Binds any tween to `owner` (alive while the object exists and is not being destroyed).
void Link(Tween& tween, GameObject* owner);

// World position.
TweenerPtr Move(GameObject* obj, Vec2 position, float duration);
TweenerPtr MoveX(GameObject* obj, float x, float duration);
TweenerPtr MoveY(GameObject* obj, float y, float duration);
// Local position.
TweenerPtr LocalMove(GameObject* obj, Vec2 position, float duration);
TweenerPtr LocalMoveX(GameObject* obj, float x, float duration);
TweenerPtr LocalMoveY(GameObject* obj, float y, float duration);
// Local scale and rotation.
TweenerPtr Scale(GameObject* obj, Vec2 scale, float duration);
TweenerPtr Scale(GameObject* obj, float scale, float duration);
TweenerPtr Rotate(GameObject* obj, float degrees, float duration);

// Swings the local value towards value + punch and back (ends where it started).
TweenerPtr PunchPosition(GameObject* obj, Vec2 punch, float duration, int vibrato = 10,
                         float elasticity = 1.0f);
TweenerPtr PunchScale(GameObject* obj, Vec2 punch, float duration, int vibrato = 10,
                      float elasticity = 1.0f);
TweenerPtr PunchRotation(GameObject* obj, float degrees, float duration, int vibrato = 10,
                         float elasticity = 1.0f);
// Random offsets of the local value within ±strength (ends where it started).
TweenerPtr ShakePosition(GameObject* obj, Vec2 strength, float duration, int vibrato = 10,
                         bool fadeOut = true);
TweenerPtr ShakeRotation(GameObject* obj, float degrees, float duration, int vibrato = 10,
                         bool fadeOut = true);
TweenerPtr ShakeScale(GameObject* obj, Vec2 strength, float duration, int vibrato = 10,
                      bool fadeOut = true);

// Any colour, alpha or fill owned by `owner`.
TweenerPtr ColorTo(GameObject* owner, ColorAccess access, Color color, float duration);
TweenerPtr AlphaTo(GameObject* owner, ColorAccess access, float alpha, float duration);
TweenerPtr FloatTo(GameObject* owner, FloatAccess access, float value, float duration);

// UI shortcuts.
TweenerPtr ColorTo(UI::Graphic* graphic, Color color, float duration);
TweenerPtr Fade(UI::Graphic* graphic, float alpha, float duration);
TweenerPtr Fade(UI::CanvasGroup* group, float alpha, float duration);
// Image fill amount, 0..1.
TweenerPtr Fill(UI::Image* image, float amount, float duration);

}  // namespace Tweens
}  // namespace Engine
