/*
 * Tweens values of scene objects and UI components through getter and setter pairs that look their
 * object up by handle on each call. A pair goes to To, Punch or Shake together with a target,
 * amplitude or strength, and Bound then links the resulting tweener to its owner. Transform values
 * share one set of helpers because position, scale and rotation are all passed as a Vec2 through
 * plain function pointers. Colours, alpha and fill take the ColorAccess or FloatAccess route,
 * where floats are turned back into channel bytes or clamped just before they are written.
 */
#include "engine/tween/NodeTweens.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace Engine::Tweens {
namespace {

// The test captures a handle rather than the raw pointer, so it can still be called after the
// object is gone. An object that is already being destroyed also counts as dead, although the
// handle still finds it.
std::function<bool()> AliveTest(GameObject* owner) {
  Handle<GameObject> handle(owner);
  return [handle] {
    const GameObject* o = handle.Get();
    return o != nullptr && !o->IsDestroying();
  };
}

// Returns the same pointer type it was given, so a builder can create, link and return a
// TweenerPtr in one expression.
template <typename T> T Bound(T tween, GameObject* owner) {
  Link(*tween, owner);
  return tween;
}

// Transform reads and writes through a handle: a dead object is never touched.
using VecGet = Vec2 (*)(const Transform&);
using VecSet = void (*)(Transform&, Vec2);

// Packs x and y into slots 0 and 1. If the handle no longer finds the object, the result is four
// zeros.
Tweener::Getter VecGetter(GameObject* obj, VecGet get) {
  Handle<GameObject> h(obj);
  return [h, get] {
    GameObject* o = h.Get();
    if (o == nullptr) return TweenValue{};
    const Vec2 v = get(o->transform());
    return TweenValue{v.x, v.y, 0.0f, 0.0f};
  };
}

// Reads only slots 0 and 1, and drops the write when the object is gone.
Tweener::Setter VecSetter(GameObject* obj, VecSet set) {
  Handle<GameObject> h(obj);
  return [h, set](const TweenValue& v) {
    if (GameObject* o = h.Get()) set(o->transform(), {v[0], v[1]});
  };
}

Vec2 GetPosition(const Transform& t) { return t.Position(); }
void SetPosition(Transform& t, Vec2 v) { t.SetPosition(v); }
Vec2 GetLocalPosition(const Transform& t) { return t.LocalPosition(); }
void SetLocalPosition(Transform& t, Vec2 v) { t.SetLocalPosition(v); }
Vec2 GetLocalScale(const Transform& t) { return t.LocalScale(); }
void SetLocalScale(Transform& t, Vec2 v) { t.SetLocalScale(v); }
// The angle travels in x with y fixed at 0, which gives rotation the same signature as position
// and scale. Callers pass 1 for dims, and SetRotation ignores y.
Vec2 GetRotation(const Transform& t) { return {t.LocalRotation(), 0.0f}; }
void SetRotation(Transform& t, Vec2 v) { t.SetLocalRotation(v.x); }

// One axis of a 2D value: the other component is re-read each step, so two tweens on X and Y
// of the same object do not fight.
TweenerPtr Axis(GameObject* obj, VecGet get, VecSet set, int axis, float value, float duration) {
  Handle<GameObject> h(obj);
  // The chosen axis always travels in slot 0, so dims is 1 for Y as well as for X.
  auto tween = To(
      [h, get, axis] {
        GameObject* o = h.Get();
        if (o == nullptr) return TweenValue{};
        const Vec2 v = get(o->transform());
        return TweenValue{axis == 0 ? v.x : v.y, 0.0f, 0.0f, 0.0f};
      },
      [h, get, set, axis](const TweenValue& v) {
        GameObject* o = h.Get();
        if (o == nullptr) return;
        // For an object at (10, 20) with a Y tween now at 35, this writes (10, 35). If an X tween
        // has meanwhile moved it to x = 12, the fresh read gives (12, 35) instead.
        Vec2 current = get(o->transform());
        (axis == 0 ? current.x : current.y) = v[0];
        set(o->transform(), current);
      },
      TweenValue{value, 0.0f, 0.0f, 0.0f}, 1, duration);
  return Bound(tween, obj);
}

TweenerPtr Vector(GameObject* obj, VecGet get, VecSet set, Vec2 value, int dims, float duration) {
  return Bound(To(VecGetter(obj, get), VecSetter(obj, set), {value.x, value.y, 0, 0}, dims,
                  duration), obj);
}

TweenerPtr Punch2(GameObject* obj, VecGet get, VecSet set, Vec2 punch, int dims, float duration,
                  int vibrato, float elasticity) {
  return Bound(Punch(VecGetter(obj, get), VecSetter(obj, set), {punch.x, punch.y, 0, 0}, dims,
                     duration, vibrato, elasticity), obj);
}

TweenerPtr Shake2(GameObject* obj, VecGet get, VecSet set, Vec2 strength, int dims, float duration,
                  int vibrato, bool fadeOut) {
  // One counter serves every shake of position, rotation and scale, so shakes created one after
  // another get different seeds. It starts at 1 on each run, so the same order of calls gives the
  // same seeds.
  static uint32_t seed = 1;
  return Bound(Shake(VecGetter(obj, get), VecSetter(obj, set), {strength.x, strength.y, 0, 0},
                     dims, duration, vibrato, fadeOut, seed++), obj);
}

std::uint8_t Channel(float v) {
  return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

// An empty function reads as a default Color, which is what lets a null graphic be passed on as an
// empty ColorAccess.
Tweener::Getter ColorGetter(std::function<Color()> get) {
  return [get = std::move(get)] {
    const Color c = get ? get() : Color{};
    return TweenValue{static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b),
                      static_cast<float>(c.a)};
  };
}

Tweener::Setter ColorSetter(std::function<void(Color)> set) {
  return [set = std::move(set)](const TweenValue& v) {
    if (set) set(Color{Channel(v[0]), Channel(v[1]), Channel(v[2]), Channel(v[3])});
  };
}

// The handle follows the component, not its GameObject. If the graphic is removed while its owner
// lives on, the link still answers alive, but reads give a default Color and writes do nothing.
template <typename T> ColorAccess GraphicColor(T* graphic) {
  Handle<T> h(graphic);
  return {[h] { T* g = h.Get(); return g ? g->color : Color{}; },
          [h](Color c) { if (T* g = h.Get()) g->color = c; }};
}

}  // namespace

// With a null owner the tween keeps its current target and gets no alive test, so IsOwnerAlive
// goes on answering true unless a link was set before.
void Link(Tween& tween, GameObject* owner) {
  if (owner == nullptr) return;
  tween.SetLink(AliveTest(owner), owner);
}

TweenerPtr Move(GameObject* obj, Vec2 p, float d) { return Vector(obj, GetPosition, SetPosition, p, 2, d); }
TweenerPtr MoveX(GameObject* obj, float x, float d) { return Axis(obj, GetPosition, SetPosition, 0, x, d); }
TweenerPtr MoveY(GameObject* obj, float y, float d) { return Axis(obj, GetPosition, SetPosition, 1, y, d); }
TweenerPtr LocalMove(GameObject* obj, Vec2 p, float d) {
  return Vector(obj, GetLocalPosition, SetLocalPosition, p, 2, d);
}
TweenerPtr LocalMoveX(GameObject* obj, float x, float d) {
  return Axis(obj, GetLocalPosition, SetLocalPosition, 0, x, d);
}
TweenerPtr LocalMoveY(GameObject* obj, float y, float d) {
  return Axis(obj, GetLocalPosition, SetLocalPosition, 1, y, d);
}
TweenerPtr Scale(GameObject* obj, Vec2 s, float d) { return Vector(obj, GetLocalScale, SetLocalScale, s, 2, d); }
TweenerPtr Scale(GameObject* obj, float s, float d) { return Scale(obj, Vec2{s, s}, d); }
// The angle goes in x and dims is 1, to match GetRotation and SetRotation.
TweenerPtr Rotate(GameObject* obj, float deg, float d) {
  return Vector(obj, GetRotation, SetRotation, {deg, 0.0f}, 1, d);
}

TweenerPtr PunchPosition(GameObject* obj, Vec2 punch, float d, int vibrato, float elasticity) {
  return Punch2(obj, GetLocalPosition, SetLocalPosition, punch, 2, d, vibrato, elasticity);
}
TweenerPtr PunchScale(GameObject* obj, Vec2 punch, float d, int vibrato, float elasticity) {
  return Punch2(obj, GetLocalScale, SetLocalScale, punch, 2, d, vibrato, elasticity);
}
TweenerPtr PunchRotation(GameObject* obj, float deg, float d, int vibrato, float elasticity) {
  return Punch2(obj, GetRotation, SetRotation, {deg, 0.0f}, 1, d, vibrato, elasticity);
}
TweenerPtr ShakePosition(GameObject* obj, Vec2 strength, float d, int vibrato, bool fadeOut) {
  return Shake2(obj, GetLocalPosition, SetLocalPosition, strength, 2, d, vibrato, fadeOut);
}
TweenerPtr ShakeRotation(GameObject* obj, float deg, float d, int vibrato, bool fadeOut) {
  return Shake2(obj, GetRotation, SetRotation, {deg, 0.0f}, 1, d, vibrato, fadeOut);
}
TweenerPtr ShakeScale(GameObject* obj, Vec2 strength, float d, int vibrato, bool fadeOut) {
  return Shake2(obj, GetLocalScale, SetLocalScale, strength, 2, d, vibrato, fadeOut);
}

// All four channels are tweened, alpha included. They stay floats between steps and are rounded
// only when Channel writes them.
TweenerPtr ColorTo(GameObject* owner, ColorAccess access, Color color, float d) {
  auto tween = To(ColorGetter(access.get), ColorSetter(access.set),
                  {static_cast<float>(color.r), static_cast<float>(color.g),
                   static_cast<float>(color.b), static_cast<float>(color.a)}, 4, d);
  return Bound(tween, owner);
}

// Works on the 0..1 scale while the colour stores 0..255: a stored 128 reads as about 0.502, and a
// step at 0.5 gives 127.5, which is written as 128.
TweenerPtr AlphaTo(GameObject* owner, ColorAccess access, float alpha, float d) {
  auto get = access.get;
  auto set = access.set;
  auto tween = To([get] { return get ? static_cast<float>(get().a) / 255.0f : 0.0f; },
                  [get, set](float a) {
                    // Both functions are needed, because the current colour is read again at every
                    // step and only its alpha replaced. Red, green and blue changes made by
                    // another tween therefore survive.
                    if (!get || !set) return;
                    Color c = get();
                    c.a = Channel(a * 255.0f);
                    set(c);
                  },
                  alpha, d);
  return Bound(tween, owner);
}

// The functions are handed over as they are, so any range limit belongs in the setter, as in Fade
// for a canvas group and in Fill.
TweenerPtr FloatTo(GameObject* owner, FloatAccess access, float value, float d) {
  return Bound(To(access.get, access.set, value, d), owner);
}

TweenerPtr ColorTo(UI::Graphic* graphic, Color color, float d) {
  // A null graphic still yields a tweener, so callers can chain settings without a check. It has
  // no owner link, and its empty access writes nothing.
  if (graphic == nullptr) return ColorTo(static_cast<GameObject*>(nullptr), {}, color, d);
  return ColorTo(graphic->gameObject(), GraphicColor(graphic), color, d);
}

TweenerPtr Fade(UI::Graphic* graphic, float alpha, float d) {
  // Same arrangement as ColorTo: the alpha reads as 0 and nothing is written.
  if (graphic == nullptr) return AlphaTo(static_cast<GameObject*>(nullptr), {}, alpha, d);
  return AlphaTo(graphic->gameObject(), GraphicColor(graphic), alpha, d);
}

TweenerPtr Fade(UI::CanvasGroup* group, float alpha, float d) {
  Handle<UI::CanvasGroup> h(group);
  // The clamp holds alpha in 0..1 when an ease such as OutBack overshoots: 1.08 is stored as 1.
  FloatAccess access{[h] { auto* g = h.Get(); return g ? g->alpha : 0.0f; },
                     [h](float a) { if (auto* g = h.Get()) g->alpha = std::clamp(a, 0.0f, 1.0f); }};
  // The owner is taken from the group only when there is one; a null group leaves the tween
  // unlinked.
  return FloatTo(group ? group->gameObject() : nullptr, access, alpha, d);
}

TweenerPtr Fill(UI::Image* image, float amount, float d) {
  Handle<UI::Image> h(image);
  // The fill is looked up and clamped on each write just like the group alpha, so an overshoot
  // never reaches the image.
  FloatAccess access{[h] { auto* i = h.Get(); return i ? i->fillAmount : 0.0f; },
                     [h](float a) { if (auto* i = h.Get()) i->fillAmount = std::clamp(a, 0.0f, 1.0f); }};
  return FloatTo(image ? image->gameObject() : nullptr, access, amount, d);
}

}  // namespace Engine::Tweens
