/*
 * Builds UI elements in code and hangs them under the parent the caller passes. Positions go
 * through Place: Label, Picture and Bar start from a Box, while Button and Scroll are made by the
 * factory and placed afterwards. RewardGrid picks a cell kind for each reward, RewardCell fills in
 * the chest picture and the count, and the grid then names and places the cell.
 */
#include "progression/commonpass/ui/PassWidgets.h"

#include <cstdio>

#include "client/core/Client.h"
#include "client/modules/GameModule.h"
#include "client/ui/rewards/HeroRandomItem.h"
#include "client/ui/rewards/RewardItem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/template/Template.h"
#include "progression/task/ui/TaskWidgets.h"

namespace GameClient::PassUI {

namespace F = UI::Factory;

Engine::GameObject* Place(Engine::GameObject* object, float x, float y, float w, float h) {
  return TaskWidgets::Place(object, x, y, w, h);  // the task screens' placing, one rule for both
}

Engine::GameObject* Box(Engine::GameObject* parent, const std::string& name, float x, float y, float w,
                        float h) {
  return Place(F::Element(name, parent), x, y, w, h);
}

UI::Text* Label(Engine::GameObject* parent, const std::string& name, const std::string& text, int size,
                float x, float y, float w, float h, UI::Text::Anchor align, Engine::Color color) {
  UI::Text* label = F::AddText(Box(parent, name, x, y, w, h), text, size, color, align);
  // Without wrapping the text stays on one line, and without raycasts a label laid over a button
  // doesn't swallow the tap.
  label->wrap = false;
  label->raycastTarget = false;
  return label;
}

Engine::GameObject* Button(Engine::GameObject* parent, const std::string& name, const std::string& text,
                           const char* sprite, float x, float y, float w, float h,
                           std::function<void()> onClick, int fontSize) {
  UI::Button* button = F::MakeButton(parent, name, text, sprite, {w, h});
  Place(button->gameObject(), x, y, w, h);
  // A fontSize of 0 keeps the size the factory chose.
  if (fontSize > 0) {
    if (auto* label = UI::Binder(button->gameObject(), name, UI::Binder::Lookup::Path).Get<UI::Text>("Label")) {
      label->fontSize = fontSize;
    }
  }
  // An empty function isn't added, since calling one would throw std::bad_function_call on the
  // tap.
  if (onClick) button->onClick.AddListener(std::move(onClick));
  return button->gameObject();
}

UI::Image* Picture(Engine::GameObject* parent, const std::string& name, const std::string& sprite,
                   float x, float y, float w, float h) {
  UI::Image* image = F::AddImage(Box(parent, name, x, y, w, h), sprite);
  image->preserveAspect = true;
  image->raycastTarget = false;
  return image;
}

UI::Image* Bar(Engine::GameObject* parent, const std::string& name, float x, float y, float w, float h,
               Engine::Color fillColor) {
  Engine::GameObject* track = Box(parent, name, x, y, w, h);
  F::AddImage(track, "Atlas/Common/SliderTrack", UI::Image::Type::Sliced)->raycastTarget = false;
  // The Filled type cuts the picture off horizontally, so progress is shown through the returned
  // image without resizing it.
  UI::Image* fill = F::AddImage(F::Stretched("Fill", track, 4), "Atlas/Common/White", UI::Image::Type::Filled);
  fill->color = fillColor;
  fill->fillMethod = UI::Image::FillMethod::Horizontal;
  fill->raycastTarget = false;
  return fill;
}

UI::ScrollRect* Scroll(Engine::GameObject* parent, const std::string& name, float x, float y, float w,
                       float h) {
  UI::ScrollRect* scroll = F::MakeScrollView(parent, name, {w, h});
  Place(scroll->gameObject(), x, y, w, h);
  return scroll;
}

std::string ShortCount(int num) {
  if (num <= 1000) return std::to_string(num);
  char text[32];
  // %.15g drops trailing zeros and hides binary rounding, so 2000 gives "2k" and 12345 gives
  // "12.345k".
  std::snprintf(text, sizeof text, "%.15g", num / 1000.0);
  return std::string(text) + "k";
}

Engine::GameObject* RewardCell(Engine::GameObject* parent, const Reward& reward, float scale,
                               bool inList) {
  Engine::GameObject* cell = RewardItem::Create(parent, reward, scale);
  UI::Binder bind(cell, "reward cell", UI::Binder::Lookup::Path);
  // The chest type is looked up by the box id. Without the game module or the table row the cell
  // keeps the picture RewardItem gave it.
  if (auto* box = dynamic_cast<const RewardBox*>(&reward)) {
    GameModule* game = Client::Need<GameModule>();
    const RewardBoxData* row = game ? game->GetRewardBoxData(box->RewardBoxID) : nullptr;
    if (auto* icon = bind.Get<UI::Image>("Icon"); icon && row) icon->SetSprite(std::string("Atlas/Box/") + RewardBoxTypeName(row->Type));
  }
  if (auto* number = bind.Get<UI::Text>("TxtNum")) {
    const bool box = reward.Type == RewardType::RewardBox;
    number->text = box && reward.Num <= 1 && !inList
                       ? ""
                       : "x" + (inList ? ShortCount(reward.Num) : std::to_string(reward.Num));
  }
  return cell;
}

// perRow divides, so it must be above 0. w and h are the scaled cell plus a gap of 16, and the
// returned y lies below the last row, gap included.
float RewardGrid(Engine::GameObject* parent, const RewardList& rewards, float top, int perRow, float scale,
                 bool poolCells) {
  const float w = RewardItem::kWidth * scale + 16, h = RewardItem::kHeight * scale + 16;
  const int count = static_cast<int>(rewards.size());
  for (int i = 0; i < count; ++i) {
    const int row = i / perRow, col = i % perRow;
    // A short last row is centred too: 5 rewards at 3 per row leave 2 in the second, at x = -w/2
    // and w/2.
    const int inRow = std::min(perRow, count - row * perRow);
    const Reward& reward = *rewards[static_cast<std::size_t>(i)];
    // Rare pieces keep the plain cell in the pass lists.
    const bool pool = poolCells && HeroRandomItem::IsRandomPiece(reward.Type) && reward.Type != RewardType::HeroPuzzleRandomR;
    Engine::GameObject* cell = pool ? HeroRandomItem::Create(parent, reward, scale)->gameObject()
                                    : RewardCell(parent, reward, scale, true);
    cell->SetName("Reward_" + std::to_string(i));
    Place(cell, (col - (inRow - 1) / 2.0f) * w, top + row * h, w - 16, h - 16);
  }
  // Rounds the row count up: 5 cells at 3 per row make (5 + 2) / 3 = 2 rows, and an empty list
  // returns top unchanged.
  return top + ((count + perRow - 1) / perRow) * h;
}

}  // namespace GameClient::PassUI
