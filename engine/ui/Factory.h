#pragma once
// Building UI in code with the common chrome (Atlas/Common). Screens normally come from
// templates (Template.h); these helpers serve code-built pieces, tools and tests.
//
//   auto* canvas = UI::Factory::RootCanvas("HUD", 10);
//   auto* panel = UI::Factory::AddImage(UI::Factory::Element("Panel", canvas, {800, 600}),
//                                       "Atlas/Common/Panel", UI::Image::Type::Sliced);
//   auto* ok = UI::Factory::MakeButton(panel->gameObject(), "BtnOk", "OK");
//   ok->onClick.AddListener([] { ... });

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Engine {
class GameObject;
}

namespace UI {

class Button;
class Dropdown;
class InputField;
class ScrollRect;
class Slider;
class Toggle;

namespace Factory {

// Chrome sprite paths.
inline constexpr const char* kPanel = "Atlas/Common/Panel";
inline constexpr const char* kPanelWood = "Atlas/Common/PanelWood";
inline constexpr const char* kButtonGreen = "Atlas/Common/ButtonGreen";
inline constexpr const char* kButtonYellow = "Atlas/Common/ButtonYellow";
inline constexpr const char* kButtonRed = "Atlas/Common/ButtonRed";
inline constexpr const char* kButtonBlue = "Atlas/Common/ButtonBlue";

// A root canvas (Canvas + 1080x1920 CanvasScaler) at the scene root.
Engine::GameObject* RootCanvas(const std::string& name, int sortingOrder = 0,
                               const std::string& sortingLayer = "Default");
// An object with a RectTransform of `size`, anchored at the parent's centre.
Engine::GameObject* Element(const std::string& name, Engine::GameObject* parent,
                            Engine::Vec2 size = {100, 100});
// The same, stretched over the parent with insets.
Engine::GameObject* Stretched(const std::string& name, Engine::GameObject* parent,
                              float inset = 0);

Image* AddImage(Engine::GameObject* object, const std::string& spritePath,
                Image::Type type = Image::Type::Simple);
Text* AddText(Engine::GameObject* object, const std::string& text, int fontSize = 40,
              Engine::Color color = Engine::Palette::TextDark,
              Text::Anchor alignment = Text::Anchor::MiddleCenter);

// A pill button with a light, outlined label child "Label".
Button* MakeButton(Engine::GameObject* parent, const std::string& name, const std::string& label,
                   const std::string& spritePath = kButtonGreen, Engine::Vec2 size = {360, 120});
// A check box ("Background" with "Checkmark") and a label to its right.
Toggle* MakeToggle(Engine::GameObject* parent, const std::string& name, const std::string& label,
                   Engine::Vec2 size = {400, 80});
// A track with "Fill Area/Fill" and "Handle Slide Area/Handle".
Slider* MakeSlider(Engine::GameObject* parent, const std::string& name,
                   Engine::Vec2 size = {600, 48}, bool withHandle = true);
// "Viewport" (masked) holding "Content"; a vertical view gets a "Scrollbar/Handle" indicator.
ScrollRect* MakeScrollView(Engine::GameObject* parent, const std::string& name, Engine::Vec2 size,
                           bool vertical = true);
Dropdown* MakeDropdown(Engine::GameObject* parent, const std::string& name,
                       const std::vector<std::string>& options, Engine::Vec2 size = {480, 96});
InputField* MakeInputField(Engine::GameObject* parent, const std::string& name,
                           const std::string& placeholder, bool password = false,
                           Engine::Vec2 size = {600, 96});

}  // namespace Factory
}  // namespace UI
