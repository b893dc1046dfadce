/*
 * Builds the small cell that shows a reward's icon and amount, and supplies the sprite path and
 * amount text to other views. HeroIdOf drives the look: a non-zero id gives the hero's portrait
 * with a piece mark, and zero gives an icon chosen by type. CreateCell stands in front of Create
 * and sends random pieces to HeroRandomItem instead.
 */
#include "client/ui/rewards/RewardItem.h"

#include "client/ui/rewards/HeroRandomItem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Factory.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/template/Template.h"

namespace GameClient {

namespace {

// The names complete the path "Atlas/RewardIcon/". The default serves hero pieces without an id
// and any type not listed, so a new type shows the puzzle icon until it gets a case.
const char* IconName(RewardType type) {
  switch (type) {
    case RewardType::Gold: return "Gold";
    case RewardType::Diamond: return "Diamond";
    case RewardType::KeyBronze: return "KeyBronze";
    case RewardType::KeyGold: return "KeyGold";
    case RewardType::KeyMaster: return "KeyMaster";
    case RewardType::Stamina: return "Stamina";
    case RewardType::Exp: return "Exp";
    case RewardType::HeroPuzzleRandomCU: return "PuzzleRandomCU";
    case RewardType::HeroPuzzleRandomC: return "PuzzleRandomC";
    case RewardType::HeroPuzzleRandomU: return "PuzzleRandomU";
    case RewardType::HeroPuzzleRandomR: return "PuzzleRandomR";
    case RewardType::PassPoint: return "PassPoint";
    case RewardType::BeginTaskPoint: return "BeginTaskPoint";
    case RewardType::RewardBox: return "RewardBox";
    default: return "Puzzle";
  }
}

}  // namespace

// Checks both the type value and the actual class, since a reward may carry the HeroPuzzle type
// without being a RewardHero. Zero stands for no hero, which lets callers use the result as a
// condition.
int RewardItem::HeroIdOf(const Reward& reward) {
  if (reward.Type != RewardType::HeroPuzzle) return 0;
  const auto* hero = dynamic_cast<const RewardHero*>(&reward);
  return hero ? hero->HeroID : 0;
}

std::string RewardItem::IconSprite(const Reward& reward) {
  // Hero 12 gives "Atlas/Hero/12_1", while a Gold reward falls through to "Atlas/RewardIcon/Gold".
  if (const int hero = HeroIdOf(reward)) return "Atlas/Hero/" + std::to_string(hero) + "_1";
  return std::string("Atlas/RewardIcon/") + IconName(reward.Type);
}

std::string RewardItem::AmountText(const Reward& reward) { return "x" + std::to_string(reward.Num); }

void RewardItem::SetAmountText(Engine::GameObject* cell, const std::string& text) {
  if (!cell) return;
  UI::Binder bind(cell, "RewardItem", UI::Binder::Lookup::Path);
  // Finds the text by the name Create gives it, so the two must change together.
  if (auto* count = bind.Get<UI::Text>("TxtNum")) count->text = text;
}

Engine::GameObject* RewardItem::Create(Engine::GameObject* parent, const Reward& reward, float scale) {
  // All sizes and offsets are multiplied by `scale`. At 0.5 the tile is 80 x 90, the icon 56 and
  // the font 18; the cast drops any fraction of the font size.
  Engine::GameObject* cell = UI::Factory::Element("RewardItem", parent, {kWidth * scale, kHeight * scale});
  UI::Factory::AddImage(UI::Factory::Stretched("Frame", cell, 0), "Atlas/Common/ListItem", UI::Image::Type::Sliced);
  Engine::GameObject* icon = UI::Factory::Element("Icon", cell, {112 * scale, 112 * scale});
  icon->GetComponent<UI::RectTransform>()->anchoredPosition = {0, -18 * scale};
  UI::Image* image = UI::Factory::AddImage(icon, IconSprite(reward));
  image->preserveAspect = true;
  image->raycastTarget = false;
  // The mark is centred at 48, -56, so it overlaps the icon's upper right corner. Random pieces
  // have no hero id and get no mark.
  if (HeroIdOf(reward)) {
    Engine::GameObject* mark = UI::Factory::Element("Piece", cell, {52 * scale, 52 * scale});
    mark->GetComponent<UI::RectTransform>()->anchoredPosition = {48 * scale, -56 * scale};
    UI::Factory::AddImage(mark, "Atlas/RewardIcon/Puzzle")->raycastTarget = false;
  }
  Engine::GameObject* label = UI::Factory::Element("TxtNum", cell, {kWidth * scale, 50 * scale});
  // The 50 high label is centred 60 below the middle and ends at 85, just inside the tile's lower
  // edge at 90.
  label->GetComponent<UI::RectTransform>()->anchoredPosition = {0, 60 * scale};
  UI::Text* text = UI::Factory::AddText(label, AmountText(reward), static_cast<int>(36 * scale), Engine::Palette::TextLight);
  text->outlineWidth = 3;
  text->raycastTarget = false;
  return cell;
}

Engine::GameObject* RewardItem::CreateCell(Engine::GameObject* parent, const Reward& reward, float scale) {
  // Pieces of a fixed hero are not random pieces, so they take the common cell below.
  if (HeroRandomItem::IsRandomPiece(reward.Type)) return HeroRandomItem::Create(parent, reward, scale)->gameObject();
  return Create(parent, reward, scale);
}

}  // namespace GameClient
