/*
 * Small builders that place elements by their top-left corner and style them the same way across
 * the shop's screens, plus helpers that reach the results by name. Box, Picture, Label and Btn go
 * through Placed, which sets the anchors, pivot, position and size. The composite widgets are put
 * together from these and the UI factory. Child names such as "Label", "Fill" and "RedPoint" are a
 * contract: Find, SetText and Show locate elements by them, so renaming one breaks its callers.
 */
#include "menu/shop/ui/ShopWidgets.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/template/Template.h"
#include "framework/ui/focus/FocusKeyItems.h"

namespace GameClient::ShopUi {

namespace F = UI::Factory;

namespace {

// With anchors and pivot both on the top-left corner, the position is the element's own corner and
// the size does not depend on the parent's. The object must already have a RectTransform.
Engine::GameObject* Placed(Engine::GameObject* object, float x, float y, float w, float h) {
  auto* rect = object->GetComponent<UI::RectTransform>();
  rect->SetAnchors({0, 0}, {0, 0});
  rect->pivot = {0, 0};
  rect->anchoredPosition = {x, y};
  rect->sizeDelta = {w, h};
  return object;
}

}  // namespace

Engine::GameObject* Box(Engine::GameObject* parent, const std::string& name, float x, float y, float w, float h,
                        const std::string& sprite) {
  Engine::GameObject* object = Placed(F::Element(name, parent), x, y, w, h);
  // Without a sprite the box is a bare container. With one, the art ignores the pointer, so it
  // does not take clicks from what lies beneath.
  if (!sprite.empty()) F::AddImage(object, sprite, UI::Image::Type::Sliced)->raycastTarget = false;
  return object;
}

UI::Image* Picture(Engine::GameObject* parent, const std::string& name, const std::string& sprite, float x, float y,
                   float w, float h) {
  UI::Image* image = F::AddImage(Placed(F::Element(name, parent), x, y, w, h), sprite);
  // Keeps the sprite's proportions, so w and h are a frame to fit into and not the exact size
  // drawn.
  image->preserveAspect = true;
  image->raycastTarget = false;
  return image;
}

UI::Text* Label(Engine::GameObject* parent, const std::string& name, const std::string& text, int size, float x,
                float y, float w, float h, UI::Text::Anchor align, Engine::Color color) {
  UI::Text* label = F::AddText(Placed(F::Element(name, parent), x, y, w, h), text, size, color, align);
  label->wrap = false;
  return label;
}

UI::Button* Btn(Engine::GameObject* parent, const std::string& name, const std::string& label, const std::string& sprite,
                float x, float y, float w, float h, std::function<void()> onClick, const std::string& icon) {
  UI::Button* button = F::MakeButton(parent, name, label, sprite, {w, h});
  Placed(button->gameObject(), x, y, w, h);
  if (!icon.empty()) {
    // The icon is a 64 square centred in height: a button 120 high puts it at (120 - 64) / 2 = 28.
    // The label then moves to x = 70 and loses 80 of the width, which leaves 10 free on the right.
    Picture(button->gameObject(), "Icon", icon, 14, (h - 64) / 2, 64, 64);
    if (Engine::GameObject* text = Find(button->gameObject(), "Label")) Placed(text, 70, 0, w - 80, h);
  }
  if (onClick) button->onClick.AddListener(std::move(onClick));
  return button;
}

void SetLabel(UI::Button* button, const std::string& text) {
  if (button) SetText(button->gameObject(), "Label", text);
}

// Returns the fill so the caller can set its amount; the text is reached by its name. The font
// follows the height, cut to a whole number: 36 gives 25.
UI::Image* Bar(Engine::GameObject* parent, const std::string& name, float x, float y, float w, float h) {
  Engine::GameObject* track = Box(parent, name, x, y, w, h, "Atlas/Common/SliderTrack");
  UI::Image* fill = F::AddImage(F::Stretched("Fill", track, 4), "Atlas/Common/White", UI::Image::Type::Filled);
  fill->color = Engine::Color::Hex(0x7CC65A);
  fill->fillMethod = UI::Image::FillMethod::Horizontal;
  fill->raycastTarget = false;
  UI::Text* value = F::AddText(F::Stretched("TxtValue", track), "", static_cast<int>(h * 0.7f), kLight);
  value->outlineWidth = 2;
  value->outlineColor = kInk;
  return fill;
}

Engine::GameObject* RedDot(Engine::GameObject* parent) {
  Engine::GameObject* dot = F::Element("RedPoint", parent, {40, 40});
  auto* rect = dot->GetComponent<UI::RectTransform>();
  // Anchored to the parent's top-right corner and moved 8 left and 8 down, so it follows the
  // corner whatever the button's width.
  rect->SetAnchors({1, 0}, {1, 0});
  rect->anchoredPosition = {-8, 8};
  UI::Image* image = F::AddImage(dot, "Atlas/Common/Circle");
  image->color = Engine::Color::Hex(0xE5484D);
  image->raycastTarget = false;
  dot->SetActive(false);
  return dot;
}

Engine::GameObject* DialogPanel(Engine::GameObject* root, float w, float h, const std::string& title,
                                std::function<void()> onClose) {
  Engine::GameObject* content = F::Element("Content", root, {w, h});
  F::AddImage(content, F::kPanel, UI::Image::Type::Sliced);
  // Starts 40 above the panel's edge and leaves 60 on each side, which keeps it centred for any
  // width.
  Engine::GameObject* ribbon = Box(content, "Ribbon", 60, -40, w - 120, 110, F::kPanelWood);
  UI::Text* caption = Label(ribbon, "TxtTitle", title, 52, 0, 0, w - 120, 104, UI::Text::Anchor::MiddleCenter, kLight);
  caption->bold = true;
  caption->outlineWidth = 3;
  caption->outlineColor = kInk;
  if (onClose) {
    Btn(content, "BtnClose", "X", F::kButtonRed, w - 110, -30, 100, 100, std::move(onClose))
        ->gameObject()->AddComponent<Framework::FocusCancelItem>();
  }
  return content;
}

// For "BtnBuy/Label", "BtnBuy" is searched below the root and "Label" is then resolved from that
// object. Because the first name may match at any depth, it should be unique under the root passed
// in.
Engine::GameObject* Find(Engine::GameObject* root, std::string_view path) {
  if (!root || path.empty()) return nullptr;
  const std::size_t slash = path.find('/');
  UI::Binder bind(root, "shop");
  Engine::GameObject* first = bind.FindChild(path.substr(0, slash));
  // A path without a slash must stop at the first object: npos + 1 wraps to 0, and the whole path
  // would be looked up again beneath it.
  Engine::GameObject* found = !first || slash == std::string_view::npos ? first : first->Find(path.substr(slash + 1));
  if (!found) (void)bind.Get<Engine::GameObject>(path);  // logs the path and the parent
  return found;
}

// The text component has to sit on the object the path names, so a button's caption needs
// "BtnBuy/Label" and not "BtnBuy". An object without one is left alone.
void SetText(Engine::GameObject* root, const std::string& path, const std::string& text) {
  Engine::GameObject* object = Find(root, path);
  if (auto* label = object ? object->GetComponent<UI::Text>() : nullptr) label->text = text;
}

void Show(Engine::GameObject* root, const std::string& path, bool shown) {
  if (Engine::GameObject* object = Find(root, path)) object->SetActive(shown);
}

}  // namespace GameClient::ShopUi
