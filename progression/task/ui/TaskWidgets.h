/*
 * Builds UI elements in code and returns raw pointers to them, so a screen can keep the one part
 * it later changes. Labels, buttons and bars all go through Place, which gives them one coordinate
 * rule; the red dot sets its own anchors instead. Nothing is stored here between calls.
 */
#pragma once
// The small code-built widgets the task screens share: placed elements, labels, pill buttons,
// progress bars and red dots. Positions are from the parent's top centre, y down.

#include <functional>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace GameClient::TaskWidgets {

namespace F = UI::Factory;
inline const Engine::Color kInk = Engine::Color::Hex(0x2B1D14);

// Anchored at the parent's top centre, `y` down from its top edge.
inline Engine::GameObject* Place(Engine::GameObject* object, float x, float y, float w, float h) {
  // Both anchors and the pivot share one point, so x moves the element's centre line, not its left
  // edge, and sizeDelta is the full size. With x = -100 and w = 200 it spans -200 to 0 from the
  // parent's centre.
  auto* rect = object->GetComponent<UI::RectTransform>();
  rect->SetAnchors({0.5f, 0}, {0.5f, 0});
  rect->pivot = {0.5f, 0};
  rect->anchoredPosition = {x, y};
  rect->sizeDelta = {w, h};
  return object;
}

inline UI::Text* Label(Engine::GameObject* parent, const std::string& name, const std::string& text,
                int size, float x, float y, float w, float h,
                UI::Text::Anchor align = UI::Text::Anchor::MiddleLeft, Engine::Color color = kInk) {
  Engine::GameObject* object = Place(F::Element(name, parent), x, y, w, h);
  UI::Text* label = F::AddText(object, text, size, color, align);
  // Long text stays on one line instead of breaking at w.
  label->wrap = false;
  return label;
}

inline Engine::GameObject* Button(Engine::GameObject* parent, const std::string& name,
                           const std::string& text, const char* sprite, float x, float y, float w,
                           float h, std::function<void()> onClick) {
  UI::Button* button = F::MakeButton(parent, name, text, sprite, {w, h});
  Place(button->gameObject(), x, y, w, h);
  // An empty std::function throws when called, so it is never registered.
  if (onClick) button->onClick.AddListener(std::move(onClick));
  return button->gameObject();
}

// A bar: a track with a horizontal fill child "Fill".
inline UI::Image* Bar(Engine::GameObject* parent, const std::string& name, float x, float y, float w, float h) {
  Engine::GameObject* track = Place(F::Element(name, parent), x, y, w, h);
  UI::Image* back = F::AddImage(track, "Atlas/Common/SliderTrack", UI::Image::Type::Sliced);
  back->raycastTarget = false;
  Engine::GameObject* fillObject = F::Stretched("Fill", track, 4);
  UI::Image* fill = F::AddImage(fillObject, "Atlas/Common/White", UI::Image::Type::Filled);
  fill->color = Engine::Color::Hex(0x7CC65A);
  fill->fillMethod = UI::Image::FillMethod::Horizontal;
  fill->raycastTarget = false;
  // The caller gets the fill, not the track; the track is its parent.
  return fill;
}

// Sits at the parent's top right corner, 6 in and 6 down, and stays hidden until the caller
// activates it.
inline Engine::GameObject* RedPoint(Engine::GameObject* parent) {
  Engine::GameObject* dot = F::Element("RedPoint", parent, {40, 40});
  auto* rect = dot->GetComponent<UI::RectTransform>();
  rect->SetAnchors({1, 0}, {1, 0});
  rect->anchoredPosition = {-6, 6};
  UI::Image* image = F::AddImage(dot, "Atlas/Common/Circle");
  image->color = Engine::Color::Hex(0xE53935);
  image->raycastTarget = false;
  dot->SetActive(false);
  return dot;
}

}  // namespace GameClient::TaskWidgets
