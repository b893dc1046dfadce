/*
 * Builds a skill icon from nested UI elements and later fills it from the skill's data row. Create
 * makes the parts once, and Init finds them again by name, so it can be called repeatedly on one
 * icon to show another skill.
 */
#include "battle/dialogs/reserve/SkillIcon.h"

#include <algorithm>

#include "battle/dialogs/DialogParts.h"
#include "client/core/Client.h"
#include "client/modules/GameModule.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/template/Template.h"
#include "units/skills/SkillText.h"

namespace Game {

SkillIcon* SkillIcon::Create(Engine::GameObject* parent) {
  Engine::GameObject* icon = UI::Factory::Element("SkillIcon", parent, {kSize, kSize});
  UI::Factory::AddImage(icon, "Atlas/SkillCard/Bg_1", UI::Image::Type::Sliced)->raycastTarget = false;
  UI::Factory::AddImage(UI::Factory::Element("ImgIcon", icon, {kSize * 0.75f, kSize * 0.75f}), "")->raycastTarget = false;
  DialogParts::Label(icon, "TxtUnLockLevel", {kSize, 44}, {0, kSize / 2 - 26}, 30, Engine::Palette::TextLight)
      ->gameObject()->SetActive(false);
  return icon->AddComponent<SkillIcon>();
}

void SkillIcon::Init(int skillID, bool isUnlock, int orderIndex) {
  (void)orderIndex;
  skillId_ = skillID;
  GameClient::GameModule* game = GameClient::Client::Need<GameClient::GameModule>();
  const GameClient::SkillData* row = game ? game->GetSkillByID(skillID) : nullptr;
  auto* bg = gameObject()->GetComponent<UI::Image>();
  // Backgrounds are chosen by a number from 1 to 3, so a rarity outside that range is pulled to
  // the nearest end, and a skill without a row gets 1.
  const int rarity = row ? std::clamp(static_cast<int>(row->Rarity), 1, 3) : 1;
  bg->SetSprite("Atlas/SkillCard/Bg_" + std::to_string(isUnlock ? rarity : 1));
  bg->SetGrey(!isUnlock);
  UI::Binder bind(gameObject(), "skill icon", UI::Binder::Lookup::Path);
  if (Engine::GameObject* level = bind.Get<Engine::GameObject>("TxtUnLockLevel"); level && !isUnlock) level->SetActive(false);
  auto* image = bind.Get<UI::Image>("ImgIcon");
  if (!image) return;
  // The picture is hidden when the skill has no row or its sprite cannot be set; the row is tested
  // first because the sprite lookup dereferences it.
  image->gameObject()->SetActive(row && image->SetSprite(Utils::GetSkillSprite(*row, false)));
  image->SetGrey(!isUnlock);
}

}  // namespace Game
