/*
 * Builds one cell of the skill grid, fills it from a group of skills and answers with its tooltip
 * text. Create lays out the objects under fixed names, which Show looks up again to set the
 * picture and number. Show also remembers the group, so GetTips can compute the text on request.
 */
#include "battle/dialogs/pause/PauseSkillItem.h"

#include "battle/dialogs/DialogParts.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/template/Template.h"
#include "units/skills/SkillText.h"

namespace Game {

PauseSkillItem* PauseSkillItem::Create(Engine::GameObject* parent) {
  Engine::GameObject* cell = UI::Factory::Stretched("PauseSkillItem", parent);
  UI::Factory::AddImage(cell, "Atlas/SkillCard/Bg_1", UI::Image::Type::Sliced);
  auto* icon = UI::Factory::Element("ImgIcon", cell, {100, 100});
  UI::Factory::AddImage(icon, "")->raycastTarget = false;
  UI::Text* count = DialogParts::Label(cell, "TxtCount", {60, 44}, {36, 38}, 34, Engine::Palette::TextLight);
  count->outlineWidth = 3;
  count->alignment = UI::Text::Anchor::MiddleRight;
  return cell->AddComponent<PauseSkillItem>();
}

void PauseSkillItem::Show(const PauseSkillTips::Group& datas, const std::string& background,
                          const PauseSkillTips::Owned& owned) {
  // The group's list of row pointers is copied, but the totals are kept by address, so later
  // changes to the owner's map show in the tooltip.
  skillDatas_ = datas;
  owned_ = &owned;
  if (auto* bg = gameObject()->GetComponent<UI::Image>()) bg->SetSprite(background);
  UI::Binder bind(gameObject(), "pause skill cell", UI::Binder::Lookup::Path);
  const GameClient::SkillData* first = datas.empty() ? nullptr : datas.front();
  if (auto* image = bind.Get<UI::Image>("ImgIcon")) {
    // The medal of the screens outside the fight; a skill without one has no icon.
    const bool shown = first && image->SetSprite(Utils::GetSkillSprite(*first, false));
    image->gameObject()->SetActive(shown);
  }
  // Three skills show "3"; one skill or none clears the text.
  if (auto* count = bind.Get<UI::Text>("TxtCount")) count->text = datas.size() >= 2 ? std::to_string(datas.size()) : "";
}

std::string PauseSkillItem::GetTips() const {
  // Before Show has run the group is empty too, so the tooltip is "".
  static const PauseSkillTips::Owned kNone;
  return PauseSkillTips::GetTips(skillDatas_, owned_ ? *owned_ : kNone);
}

void PauseSkillItem::OnPointerClick(UI::PointerEvent&) {
  if (OnClick) OnClick(*this);
}

}  // namespace Game
