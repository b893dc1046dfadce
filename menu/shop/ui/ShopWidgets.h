#pragma once
// Building blocks of the shop's code-built screens: everything is placed from its parent's
// top-left corner (x right, y down, in reference units), so a screen reads like its sketch.
//
//   Engine::GameObject* card = ShopUi::Box(row, "Cell1", 0, 0, 320, 420, "Atlas/Shop/CardBack");
//   ShopUi::Label(card, "TxtNum", "x10", 36, 0, 300, 320, 50);
//   ShopUi::Btn(card, "Btn", "100", F::kButtonGreen, 40, 340, 240, 70, [] { ... });

#include <functional>
#include <string>
#include <string_view>

#include "client/boot/ModMenu.h"
#include "client/core/Client.h"
#include "engine/render/Color.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Text.h"
#include "framework/ui/stack/UIMod.h"
#include "framework/ui/stack/UIPrefab.h"
#include "framework/ui/stack/UITypeRegistry.h"

namespace Engine {
class GameObject;
}
namespace UI {
class Button;
class Image;
}

namespace GameClient::ShopUi {

inline const Engine::Color kInk = Engine::Color::Hex(0x2B1D14);
inline const Engine::Color kLight = Engine::Color::Hex(0xFFF8E7);

// The home page's refreshes (none while no home page exists).
inline HomeService* Home() {
  Client* client = Client::Ins();
  return client ? client->Services.home : nullptr;
}

// An element at (x, y) from the parent's top-left; with a sprite, a sliced image (9-slice
// sprites) or a simple one.
Engine::GameObject* Box(Engine::GameObject* parent, const std::string& name, float x, float y, float w, float h,
                        const std::string& sprite = {});
UI::Image* Picture(Engine::GameObject* parent, const std::string& name, const std::string& sprite, float x, float y,
                   float w, float h);
UI::Text* Label(Engine::GameObject* parent, const std::string& name, const std::string& text, int size, float x,
                float y, float w, float h, UI::Text::Anchor align = UI::Text::Anchor::MiddleCenter,
                Engine::Color color = kInk);
// A pill button with its "Label"; an icon child "Icon" when `icon` names a sprite.
UI::Button* Btn(Engine::GameObject* parent, const std::string& name, const std::string& label, const std::string& sprite,
                float x, float y, float w, float h, std::function<void()> onClick, const std::string& icon = {});
void SetLabel(UI::Button* button, const std::string& text);
// A bar: a track with a horizontal fill "Fill" (returned) and a centred text "TxtValue".
UI::Image* Bar(Engine::GameObject* parent, const std::string& name, float x, float y, float w, float h);
// The red dot at a button's top-right corner, hidden.
Engine::GameObject* RedDot(Engine::GameObject* parent);
// The panel of a dialog, centred on the screen, with its title "TxtTitle" and its close
// button "BtnClose" (none when `onClose` is empty); its first child, so it pops in and out.
Engine::GameObject* DialogPanel(Engine::GameObject* root, float w, float h, const std::string& title,
                                std::function<void()> onClose);
// The object at `path` below `root`: its first name is searched depth first (the first match),
// the rest is a path from there; nullptr, logged with the path and the parent, when there is none.
Engine::GameObject* Find(Engine::GameObject* root, std::string_view path);
// Writes a text child found by path; nothing (but the log line) when it is missing.
void SetText(Engine::GameObject* root, const std::string& path, const std::string& text);
void Show(Engine::GameObject* root, const std::string& path, bool shown);

// Registers a code-built dialog: its component by `name` and its template "UI/<name>" (a
// stretched root carrying the component, which builds its children when it wakes).
template <typename Dialog>
void RegisterDialog(const char* name) {
  UI::RegisterScreenComponent<Dialog>(name);
  UI::UIPrefabs::Register(Dialog::kTemplate, [name](Engine::GameObject* parent) {
    Engine::GameObject* root = UI::Factory::Stretched(name, parent);
    root->AddComponent<Dialog>();
    return root;
  });
}

// Lays the dialog over the menu stack on the dimming backdrop; nullptr without a menu stack.
template <typename Dialog>
Dialog* OpenDialog(const UI::UIArgs& args = {}) {
  auto* menu = UI::UIMod<ModMenu>::Ins();
  UI::UIGroupPtr group = menu ? menu->Overlay({"UI/BlackBg", Dialog::kTemplate}, args) : nullptr;
  return group ? group->template GetScreen<Dialog>() : nullptr;
}

}  // namespace GameClient::ShopUi
