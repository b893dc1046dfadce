#pragma once
// One-coordinate setters of positions and the get-or-add of a component.
//
//   UI::TransformExtensionMethods::SetLocalPositionY(card->transform(), 240.0f);
//   auto* rect = UI::GetOrAddComponent<UI::RectTransform>(obj);

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace UI {

struct TransformExtensionMethods {
  static void SetPositionX(Engine::Transform& t, float x) {
    Engine::Vec2 p = t.Position();
    p.x = x;
    t.SetPosition(p);
  }
  static void SetPositionY(Engine::Transform& t, float y) {
    Engine::Vec2 p = t.Position();
    p.y = y;
    t.SetPosition(p);
  }
  static void SetLocalPositionX(Engine::Transform& t, float x) {
    Engine::Vec2 p = t.LocalPosition();
    p.x = x;
    t.SetLocalPosition(p);
  }
  static void SetLocalPositionY(Engine::Transform& t, float y) {
    Engine::Vec2 p = t.LocalPosition();
    p.y = y;
    t.SetLocalPosition(p);
  }
};

template <typename T>
T* GetOrAddComponent(Engine::GameObject* obj) {
  if (obj == nullptr) return nullptr;
  if (T* found = obj->GetComponent<T>()) return found;
  return obj->AddComponent<T>();
}

}  // namespace UI
