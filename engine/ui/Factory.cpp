/*
 * Builds ready-made widgets: a root object with its component, child objects for the visible
 * parts, and the references between them filled in. The Make functions are layered on Element,
 * Stretched, AddImage and AddText, and return the widget component rather than its object. Sibling
 * order matters, because later children draw above earlier ones. No state is kept between calls.
 */
#include "engine/ui/Factory.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

namespace UI::Factory {

using Engine::GameObject;
using Engine::Vec2;

GameObject* RootCanvas(const std::string& name, int sortingOrder, const std::string& sortingLayer) {
  GameObject* object = GameObject::Create(name);
  object->AddComponent<RectTransform>();
  auto* canvas = object->AddComponent<Canvas>();
  canvas->sortingOrder = sortingOrder;
  canvas->sortingLayer = sortingLayer;
  object->AddComponent<CanvasScaler>();
  return object;
}

// The RectTransform goes on first, so a Graphic added later finds it in Awake and does not add its
// own.
GameObject* Element(const std::string& name, GameObject* parent, Vec2 size) {
  GameObject* object = GameObject::Create(name, parent);
  auto* rect = object->AddComponent<RectTransform>();
  rect->sizeDelta = size;
  return object;
}

GameObject* Stretched(const std::string& name, GameObject* parent, float inset) {
  GameObject* object = Element(name, parent);
  // Replaces the default 100x100 size from Element. An inset of 8 in a 360x120 parent leaves
  // 344x104.
  object->GetComponent<RectTransform>()->Stretch(inset, inset, inset, inset);
  return object;
}

Image* AddImage(GameObject* object, const std::string& spritePath, Image::Type type) {
  auto* image = object->AddComponent<Image>();
  // An empty path skips SetSprite and leaves the image as it was created.
  if (!spritePath.empty()) image->SetSprite(spritePath);
  image->type = type;
  return image;
}

Text* AddText(GameObject* object, const std::string& text, int fontSize, Engine::Color color,
              Text::Anchor alignment) {
  auto* label = object->AddComponent<Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->color = color;
  label->alignment = alignment;
  return label;
}

Button* MakeButton(GameObject* parent, const std::string& name, const std::string& label,
                   const std::string& spritePath, Vec2 size) {
  GameObject* object = Element(name, parent, size);
  Image* background = AddImage(object, spritePath, Image::Type::Sliced);
  auto* button = object->AddComponent<Button>();
  button->targetGraphic = background;
  GameObject* labelObject = Stretched("Label", object, 8);
  Text* text = AddText(labelObject, label, 44, Engine::Palette::TextLight);
  text->bold = true;
  text->outlineWidth = 3;
  return button;
}

Toggle* MakeToggle(GameObject* parent, const std::string& name, const std::string& label,
                   Vec2 size) {
  GameObject* object = Element(name, parent, size);
  auto* toggle = object->AddComponent<Toggle>();
  // The box is a square as high as the toggle, at its left edge. At the default 400x80 it is 80
  // wide, and the label's left inset of 80 + 20 = 100 leaves 300 for the text.
  GameObject* box = Element("Background", object, {size.y, size.y});
  auto* boxRect = box->GetComponent<RectTransform>();
  boxRect->SetAnchors({0, 0.5f}, {0, 0.5f});
  boxRect->pivot = {0, 0.5f};
  Image* boxImage = AddImage(box, "Atlas/Common/ToggleBox");
  GameObject* mark = Stretched("Checkmark", box, 0);
  Image* markImage = AddImage(mark, "Atlas/Common/ToggleCheck");
  // Lets a press on the tick pass through to the box image behind it.
  markImage->raycastTarget = false;
  GameObject* labelObject = Element("Label", object);
  labelObject->GetComponent<RectTransform>()->Stretch(size.y + 20, 0, 0, 0);
  AddText(labelObject, label, 36, Engine::Palette::TextDark, Text::Anchor::MiddleLeft)->wrap = false;
  toggle->targetGraphic = boxImage;
  toggle->graphic = markImage;
  // The tick stays hidden until something enables this image.
  markImage->SetEnabled(false);
  return toggle;
}

Slider* MakeSlider(GameObject* parent, const std::string& name, Vec2 size, bool withHandle) {
  GameObject* object = Element(name, parent, size);
  AddImage(object, "Atlas/Common/SliderTrack", Image::Type::Sliced);
  auto* slider = object->AddComponent<Slider>();
  GameObject* area = Stretched("Fill Area", object, 0);
  GameObject* fill = Element("Fill", area);
  auto* fillRect = fill->GetComponent<RectTransform>();
  // Pinned to the left edge over the full height with no width, so the fill shows nothing until
  // its right side is moved.
  fillRect->SetAnchors({0, 0}, {0, 1});
  fillRect->pivot = {0, 0.5f};
  fillRect->sizeDelta = {0, 0};
  Image* fillImage = AddImage(fill, "Atlas/Common/SliderFill", Image::Type::Sliced);
  fillImage->raycastTarget = false;
  slider->fillRect = fillRect;
  if (withHandle) {
    GameObject* handleArea = Stretched("Handle Slide Area", object, 0);
    // The handle is larger than the track is high: a height of 48 gives 76.8.
    GameObject* handle = Element("Handle", handleArea, {size.y * 1.6f, size.y * 1.6f});
    auto* handleRect = handle->GetComponent<RectTransform>();
    handleRect->SetAnchors({0, 0.5f}, {0, 0.5f});
    AddImage(handle, "Atlas/Common/SliderHandle");
    slider->handleRect = handleRect;
    slider->targetGraphic = handle->GetComponent<Image>();
  } else {
    // Without a handle the slider only displays a value. Input is off, and so is the grey look,
    // because disabled is its normal state here.
    slider->SetInteractable(false);
    slider->greyWhenDisabled = false;
  }
  // Comes after fillRect and handleRect are assigned, so that both are there to be updated.
  slider->UpdateVisuals();
  return slider;
}

ScrollRect* MakeScrollView(GameObject* parent, const std::string& name, Vec2 size, bool vertical) {
  GameObject* object = Element(name, parent, size);
  auto* scroll = object->AddComponent<ScrollRect>();
  scroll->vertical = vertical;
  scroll->horizontal = !vertical;
  GameObject* view = Stretched("Viewport", object, 0);
  // The 28 units on the right hold the 20-wide bar and a gap of 8; a view 600 wide gets a 572-wide
  // viewport.
  if (vertical) view->GetComponent<RectTransform>()->Stretch(0, 0, 28, 0);
  view->AddComponent<Mask>();
  view->AddComponent<EmptyGraphic>();  // catches drags between the items
  GameObject* content = Element("Content", view);
  auto* contentRect = content->GetComponent<RectTransform>();
  // The content spans the viewport across the scroll axis and has a size of its own only along it.
  // That size starts equal to the view's: a vertical view 800 high begins with content 800 high,
  // so there is nothing to scroll until it grows.
  contentRect->anchorMin = {0, 0};
  contentRect->anchorMax = vertical ? Vec2{1, 0} : Vec2{0, 1};
  contentRect->pivot = {0, 0};
  contentRect->sizeDelta = vertical ? Vec2{0, size.y} : Vec2{size.x, 0};
  scroll->content = contentRect;
  scroll->viewport = view->GetComponent<RectTransform>();
  if (vertical) {
    GameObject* bar = Element("Scrollbar", object);
    auto* barRect = bar->GetComponent<RectTransform>();
    barRect->SetAnchors({1, 0}, {1, 1});
    barRect->pivot = {1, 0.5f};
    // With the anchors spread over the full height, -8 makes the bar 8 units shorter than the
    // view: 792 for 800.
    barRect->sizeDelta = {20, -8};
    AddImage(bar, "Atlas/Common/ScrollTrack", Image::Type::Sliced)->raycastTarget = false;
    GameObject* handle = Stretched("Handle", bar, 0);
    AddImage(handle, "Atlas/Common/ScrollHandle", Image::Type::Sliced)->raycastTarget = false;
    scroll->verticalBarHandle = handle->GetComponent<RectTransform>();
  }
  return scroll;
}

Dropdown* MakeDropdown(GameObject* parent, const std::string& name,
                       const std::vector<std::string>& options, Vec2 size) {
  GameObject* object = Element(name, parent, size);
  Image* background = AddImage(object, "Atlas/Common/InputField", Image::Type::Sliced);
  auto* dropdown = object->AddComponent<Dropdown>();
  dropdown->targetGraphic = background;
  GameObject* label = Element("Label", object);
  label->GetComponent<RectTransform>()->Stretch(28, 0, 90, 0);
  dropdown->captionText = AddText(label, "", 40, Engine::Palette::TextDark, Text::Anchor::MiddleLeft);
  GameObject* arrow = Element("Arrow", object, {48, 48});
  auto* arrowRect = arrow->GetComponent<RectTransform>();
  arrowRect->SetAnchors({1, 0.5f}, {1, 0.5f});
  // The arrow sits 50 units in from the right edge, inside the 90 that the label leaves free.
  arrowRect->anchoredPosition = {-50, 0};
  AddImage(arrow, "Atlas/Common/Arrow")->raycastTarget = false;
  dropdown->options = options;
  // Must follow the assignment of both captionText and options, which the shown value draws on.
  dropdown->RefreshShownValue();
  return dropdown;
}

InputField* MakeInputField(GameObject* parent, const std::string& name,
                           const std::string& placeholder, bool password, Vec2 size) {
  GameObject* object = Element(name, parent, size);
  Image* background = AddImage(object, "Atlas/Common/InputField", Image::Type::Sliced);
  auto* field = object->AddComponent<InputField>();
  field->targetGraphic = background;
  if (password) field->contentType = InputField::ContentType::Password;
  GameObject* hint = Element("Placeholder", object);
  hint->GetComponent<RectTransform>()->Stretch(28, 0, 28, 0);
  Text* hintText = AddText(hint, placeholder, 40, Engine::Palette::Stone, Text::Anchor::MiddleLeft);
  hintText->wrap = false;
  GameObject* shown = Element("Text", object);
  // The same insets as the placeholder, so typed text appears exactly where the hint stood.
  shown->GetComponent<RectTransform>()->Stretch(28, 0, 28, 0);
  Text* text = AddText(shown, "", 40, Engine::Palette::TextDark, Text::Anchor::MiddleLeft);
  text->wrap = false;
  field->placeholder = hintText;
  field->textComponent = text;
  return field;
}

}  // namespace UI::Factory
