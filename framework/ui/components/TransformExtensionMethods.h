/*
 * Changes one coordinate of a transform's position by reading the whole vector, replacing x or y
 * and writing it back, in world or local space; a separate helper finds a component on an object
 * or adds it.
 */
#pragma once
// One-coordinate setters of positions and the get-or-add of a component.
//
//   UI::TransformExtensionMethods::SetLocalPositionY(card->transform(), 240.0f);
//   auto* rect = UI::GetOrAddComponent<UI::RectTransform>(obj);

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace UI {

struct TransformExtensionMethods {
  static void SetPositionX(Engine::Transform& t, float x) { SetWorld(t, 0, x); }
  static void SetPositionY(Engine::Transform& t, float y) { SetWorld(t, 1, y); }
  static void SetLocalPositionX(Engine::Transform& t, float x) { SetLocal(t, 0, x); }
  static void SetLocalPositionY(Engine::Transform& t, float y) { SetLocal(t, 1, y); }

 private:
  // Axis 0 picks x and any other value picks y: SetPositionY(t, 5) on a position of (3, 8) writes
  // (3, 5).
  static void SetWorld(Engine::Transform& t, int axis, float value) {
    Engine::Vec2 p = t.Position();
    (axis == 0 ? p.x : p.y) = value;
    t.SetPosition(p);
  }
  static void SetLocal(Engine::Transform& t, int axis, float value) {
    Engine::Vec2 p = t.LocalPosition();
    (axis == 0 ? p.x : p.y) = value;
    t.SetLocalPosition(p);
  }
};

// A null object gives null, so the result needs a check unless the object is known to exist. A
// component already present is returned as it is, so repeated calls add no duplicates.
template <typename T>
T* GetOrAddComponent(Engine::GameObject* obj) {
  if (obj == nullptr) return nullptr;
  if (T* found = obj->GetComponent<T>()) return found;
  return obj->AddComponent<T>();
}

}  // namespace UI
