#pragma once
// Small pieces the battle's code-built dialogs share: placing an element on its parent and a
// text label that takes no hits.

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Factory.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Game::DialogParts {

inline Engine::GameObject* Place(Engine::GameObject* object, Engine::Vec2 at) {
  object->GetComponent<UI::RectTransform>()->anchoredPosition = at;
  return object;
}

inline UI::Text* Label(Engine::GameObject* parent, const std::string& name, Engine::Vec2 size, Engine::Vec2 at,
                       int fontSize, Engine::Color color = Engine::Palette::TextDark) {
  auto* object = Place(UI::Factory::Element(name, parent, size), at);
  UI::Text* text = UI::Factory::AddText(object, "", fontSize, color);
  text->raycastTarget = false;
  return text;
}

}  // namespace Game::DialogParts
