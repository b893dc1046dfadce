#pragma once
// Small pieces the battle's code-built dialogs share: registering a dialog and laying it over
// the menu stack with the dimming backdrop, wiring its buttons by path, placing an element on
// its parent and a text label that takes no hits; leaving at once.

#include <initializer_list>
#include <string>
#include <utility>

#include "client/boot/ModMenu.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Factory.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/template/Template.h"
#include "framework/ui/stack/UIBehaviour.h"
#include "framework/ui/stack/UIMod.h"
#include "framework/ui/stack/UIPrefab.h"
#include "framework/ui/stack/UITypeRegistry.h"

namespace Game::DialogParts {

// Registers the dialog's component type under `type` and its code-built template `name`
// (call once, from a function-local static).
template <class Dialog>
bool Register(const char* type, const char* name, UI::UIPrefabs::Factory build) {
  UI::EnsureScreenComponentTypes();
  UI::RegisterScreenComponent<Dialog>(type);
  UI::UIPrefabs::Register(name, std::move(build));
  return true;
}

// Lays "UI/BlackBg" and the dialog's template over the menu stack with `args`; the dialog,
// or nullptr when there is no menu stack.
template <class Dialog>
Dialog* Overlay(const char* name, UI::UIArgs args) {
  auto* menu = UI::UIMod<GameClient::ModMenu>::Ins();
  if (!menu) return nullptr;
  Dialog::Register();
  UI::UIGroupPtr group = menu->Overlay({"UI/BlackBg", name}, std::move(args));
  return group ? group->GetScreen<Dialog>() : nullptr;
}

// Each button at its path below the dialog runs `action` on `self` (earlier listeners dropped: a
// pooled dialog is wired again every time it is shown). A missing button is logged with the
// dialog's template, the path and the parent.
template <class Dialog>
void Wire(Dialog* self, std::initializer_list<std::pair<const char*, void (Dialog::*)()>> buttons) {
  UI::Binder bind(self->gameObject(), Dialog::kTemplate, UI::Binder::Lookup::Path);
  for (const auto& [path, action] : buttons) {
    auto* button = bind.template Get<UI::Button>(path);
    if (!button) continue;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([self, action = action] { (self->*action)(); });
  }
}

// Takes the screen's own group off its stack at once (no pop-out).
inline void LeaveAtOnce(UI::UIBehaviour& screen) {
  if (UI::UIGroupPtr group = screen.Group(); group && group->IsOnStack()) {
    if (UI::UIStack* stack = group->Stack.Get()) stack->Remove(group, true);
  }
}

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
