/*
 * Keeps a chosen index into options and builds the popup list from scratch each time it opens.
 * Show puts two objects under the root canvas, a blocker and the list, each with its own canvas so
 * that they sort apart from the dropdown's surroundings. Clicking an item closes the popup and
 * goes through Set, which clamps the index, updates the caption and notifies listeners. Hide
 * destroys both objects, and nothing is reused between openings.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Factory.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace UI {
namespace {
constexpr int kListOrder = 30000;  // above every screen
}

void Dropdown::Awake() {
  Selectable::Awake();
  RefreshShownValue();
}

void Dropdown::SetValue(int index) { Set(index, true); }
void Dropdown::SetValueWithoutNotify(int index) { Set(index, false); }

void Dropdown::Set(int index, bool notify) {
  // With no options any index is lost and becomes 0, so options must be filled before a saved
  // value is restored.
  if (options.empty()) {
    value_ = 0;
  } else {
    index = std::clamp(index, 0, static_cast<int>(options.size()) - 1);
    bool changed = index != value_;
    value_ = index;
    if (changed && notify) {
      // The caption is updated before listeners run, and the early return leaves nothing to do
      // after them.
      RefreshShownValue();
      onValueChanged.Invoke(value_);
      return;
    }
  }
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  if (Text* caption = captionText.Get()) {
    // Shortening options can leave value_ past the end; the caption is then blank until a new
    // value is set.
    caption->text = value_ < static_cast<int>(options.size()) ? options[value_] : "";
  }
}

void Dropdown::OnPointerClick(PointerEvent& event) {
  if (!IsInteractable() || event.used) return;
  if (IsExpanded()) Hide(); else Show();
}

void Dropdown::Show() {
  if (IsExpanded() || options.empty()) return;
  // The list is placed in the root canvas's space, so the search goes on past nested canvases.
  Canvas* canvas = gameObject()->GetComponentInParent<Canvas>();
  while (canvas && canvas->ParentCanvas()) canvas = canvas->ParentCanvas();
  if (!canvas) return;
  Engine::GameObject* root = canvas->gameObject();
  float factor = std::max(1e-4f, canvas->transform().LocalScale().x);

  // A blocker over the whole screen closes the list on a click outside it.
  Engine::GameObject* blocker = Factory::Stretched("Dropdown Blocker", root, 0);
  auto* blockerCanvas = blocker->AddComponent<Canvas>();
  blockerCanvas->overrideSorting = true;
  // Same layer as the list but one order lower, so the blocker covers everything beneath while the
  // items stay clickable.
  blockerCanvas->sortingLayer = "Top";
  blockerCanvas->sortingOrder = kListOrder - 1;
  auto* shade = blocker->AddComponent<Image>();
  shade->color = Engine::Color::Hex(0x000000, 0);
  auto* close = blocker->AddComponent<Button>();
  close->transition = Transition::None;
  // The listener holds a plain this. OnDisable calls Hide, so the objects that carry such
  // listeners are destroyed when the dropdown is disabled.
  close->onClick.AddListener([this] { Hide(); });
  blocker_ = blocker;

  auto* own = gameObject()->GetComponent<RectTransform>();
  if (!own) return;
  auto corners = own->WorldCorners();
  Engine::Vec2 size = own->Size();
  Engine::GameObject* list = Factory::Element("Dropdown List", root);
  auto* listCanvas = list->AddComponent<Canvas>();
  listCanvas->overrideSorting = true;
  listCanvas->sortingLayer = "Top";
  listCanvas->sortingOrder = kListOrder;
  auto* listRect = list->GetComponent<RectTransform>();
  listRect->SetAnchors({0, 0}, {0, 0});
  listRect->pivot = {0, 0};
  // Corners are in scaled draw units, while positions under the root are in canvas units. With
  // factor 2, a corner at (200, 600) becomes (100, 300), and the gap of 8 makes it (100, 308).
  listRect->anchoredPosition = corners[3] / factor + Engine::Vec2{0, 8};
  // The height starts at 0 and is left to the layout's fitContent.
  listRect->sizeDelta = {size.x, 0};
  Factory::AddImage(list, listSprite, Image::Type::Sliced);
  auto* layout = list->AddComponent<VerticalLayoutGroup>();
  layout->padding = {16, 16, 16, 16};
  layout->spacing = 6;
  layout->childControlWidth = true;
  layout->fitContent = true;
  for (size_t i = 0; i < options.size(); ++i) {
    // The 32 is the left and right padding of 16 each: a dropdown 400 wide gets items 368 wide.
    Engine::GameObject* item = Factory::Element("Item " + std::to_string(i), list,
                                                {size.x - 32, itemHeight});
    Image* background = Factory::AddImage(item, itemSprite, Image::Type::Sliced);
    if (static_cast<int>(i) != value_) background->color = Engine::Color::Hex(0xFFFFFF, 0);
    auto* button = item->AddComponent<Button>();
    button->targetGraphic = background;
    button->highlightedColor = Engine::Color::Hex(0xFFF4D6);
    int index = static_cast<int>(i);
    // Closing first lets onValueChanged listeners see a collapsed dropdown, and a list reopened by
    // one of them stays open. Picking the current option only closes, since Set finds no change.
    // The index is captured by value because each item needs its own.
    button->onClick.AddListener([this, index] {
      Hide();
      SetValue(index);
    });
    Engine::GameObject* label = Factory::Element("Label", item);
    label->GetComponent<RectTransform>()->Stretch(24, 0, 24, 0);
    Factory::AddText(label, options[i], fontSize, Engine::Palette::TextDark,
                     Text::Anchor::MiddleLeft);
  }
  // IsExpanded checks this handle as well as the flag, so if the list is destroyed from elsewhere
  // the dropdown can be opened again.
  list_ = list;
  expanded_ = true;
}

// Can be called when nothing is open: empty handles are skipped and the state is simply reset.
void Dropdown::Hide() {
  if (Engine::GameObject* list = list_.Get()) Engine::GameObject::Destroy(list);
  if (Engine::GameObject* blocker = blocker_.Get()) Engine::GameObject::Destroy(blocker);
  list_.Reset();
  blocker_.Reset();
  expanded_ = false;
}

}  // namespace UI
