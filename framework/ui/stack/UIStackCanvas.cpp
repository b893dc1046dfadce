/*
 * Wraps the toolkit's Canvas and RectTransform for the stack, which holds canvases only as plain
 * component handles. Each function casts back to Canvas where it needs one and tolerates a null or
 * different component.
 */
#include "framework/ui/stack/UIStackCanvas.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace UI::StackCanvas {

Engine::Handle<Engine::Component> FindOwn(Engine::GameObject* stackObject) {
  if (stackObject == nullptr) return {};
  return Engine::Handle<Engine::Component>(stackObject->GetComponent<Canvas>());
}

int Order(Engine::Component* canvas) {
  auto* typed = dynamic_cast<Canvas*>(canvas);
  return typed != nullptr ? typed->sortingOrder : 0;
}

void StretchOverParent(Engine::GameObject* object) {
  auto* rect = object->GetComponent<RectTransform>();
  // A plain object has no rectangle to stretch, so one is added first.
  if (rect == nullptr) rect = object->AddComponent<RectTransform>();
  rect->Stretch(0, 0, 0, 0);
  rect->pivot = {0.5f, 0.5f};
}

Engine::Handle<Engine::Component> EnsureItemCanvas(Engine::GameObject* object) {
  auto* canvas = object->GetComponent<Canvas>();
  if (canvas == nullptr) canvas = object->AddComponent<Canvas>();
  return Engine::Handle<Engine::Component>(canvas);
}

void ApplyOrder(Engine::Component* itemCanvas, Engine::Component* stackCanvas, int order) {
  auto* canvas = dynamic_cast<Canvas*>(itemCanvas);
  if (canvas == nullptr) return;
  canvas->overrideSorting = true;
  // Without a stack canvas the item keeps its own sorting layer, and only the override and the
  // order are applied.
  if (auto* stack = dynamic_cast<Canvas*>(stackCanvas)) canvas->sortingLayer = stack->sortingLayer;
  canvas->sortingOrder = order;
}

}  // namespace UI::StackCanvas
