/*
 * Opens the popup shown once a hero has gained a level and fills it from that hero's row and its
 * live info. Show runs in a fixed order: register the type, open the overlay, store the id, then
 * InitUI, which looks everything up by that id. InitUI takes the level as already raised, so the
 * old attack comes from one level lower and the new skill from a comparison of two unlock counts.
 */
#include "menu/hero/HeroLevelUpDialog.h"

#include <cstdio>

#include "client/boot/ModMenu.h"
#include "client/core/Client.h"
#include "client/modules/GameModule.h"
#include "client/rows/HeroData.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/template/Template.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/ui/sound/AudioManager.h"
#include "framework/ui/stack/UIMod.h"
#include "framework/ui/stack/UITypeRegistry.h"
#include "menu/hero/HeroCard.h"
#include "menu/hero/HeroScreenKit.h"
#include "units/skills/SkillText.h"

namespace GameClient {

namespace {

using Framework::LocalizedUtil::T;
using HeroScreenKit::SetText;

}  // namespace

void HeroLevelUpDialog::RegisterType() {
  HeroScreenKit::RegisterOnce<HeroLevelUpDialog>("HeroLevelUpDialog");
}

HeroLevelUpDialog* HeroLevelUpDialog::Show(int id) {
  RegisterType();
  auto* menu = UI::UIMod<ModMenu>::Ins();
  UI::UIGroupPtr group = menu ? menu->Overlay({"UI/BlackBg", kTemplate}) : nullptr;
  HeroLevelUpDialog* dialog = group ? group->GetScreen<HeroLevelUpDialog>() : nullptr;
  if (!dialog) return nullptr;
  dialog->_id = id;
  dialog->InitUI();
  if (UI::AudioManager* audio = UI::AudioManager::Ins()) audio->SfxPlayer->Play(UI::AudioManager::AudioPath_HeroUp);
  return dialog;
}

// Compares how many skills are open at this level and at the one before. If the count goes from 2
// to 3, the result is 2, the zero-based index of the third skill; an equal count gives -1. Levels
// below 2 have no earlier level to compare with.
int HeroLevelUpDialog::UnlockedSkillAt(int level) {
  if (level < 2) return -1;
  const int before = GameModule::GetUnlockSKillCount(level - 1);
  return GameModule::GetUnlockSKillCount(level) > before ? before : -1;
}

void HeroLevelUpDialog::Awake() {
  // Here paths start at the dialog's own object and need the Content/ prefix; InitUI binds from
  // Content() and leaves it out.
  UI::Binder bind(gameObject(), kTemplate);
  if (auto* button = bind.Get<UI::Button>("Content/BtnClose")) button->onClick.AddListener([this] { OnBtnClose(); });
}

void HeroLevelUpDialog::InitUI() {
  GameModule* game = Client::Need<GameModule>();
  const HeroData* data = game ? game->GetHeroData(_id) : nullptr;
  HeroInfo* info = game ? game->GetHeroInfo(_id) : nullptr;
  Engine::GameObject* root = Content();
  // Without the row, the info or the panel nothing is drawn, and shownSkill_ keeps its earlier
  // value.
  if (!data || !info || !root) return;
  UI::Binder bind(root, kTemplate, UI::Binder::Lookup::Path);
  const int level = info->Level();
  SetText(bind, "Ribbon/TxtTitle", T("UI_HERO_LEVELUP_TITLE"));
  SetText(bind, "TxtHeroName", T("UI_HERO_NAME_" + std::to_string(_id)));
  if (Engine::GameObject* holder = bind.Get<Engine::GameObject>("TransHeroCard")) HeroCard::Create(holder, _id, HeroCard::Mode::Display);
  if (Engine::GameObject* special = bind.Get<Engine::GameObject>("ObjSpecial")) special->SetActive(data->rarity == HeroRarity::Rare);
  SetText(bind, "TxtAttackRange", T("UI_HERO_ATTACK_RANGE_" + std::to_string(data->attackRange)));
  SetText(bind, "Attack/TxtName", T("UI_HERO_INFO_ATTACK"));
  SetText(bind, "Attack/TxtAttackPower", std::to_string(data->AttackAtLevel(level - 1)));
  SetText(bind, "Attack/TxtAttackPowarAdd", "> " + std::to_string(data->AttackAtLevel(level)));
  char interval[32];
  // %g drops trailing zeros, so 1.50 shows as 1.5 and 2.0 as 2.
  std::snprintf(interval, sizeof interval, "%g", data->intervals);
  SetText(bind, "Speed/TxtName", T("UI_HERO_INFO_INTERVAL"));
  SetText(bind, "Speed/TxtAttackSpeed", interval);
  if (Engine::GameObject* add = bind.Get<Engine::GameObject>("Speed/TxtAttackSpeedAdd")) add->SetActive(false);
  SetText(bind, "BtnClose/Label", T("UI_HERO_LEVELUP_OK"));
  SetText(bind, "RectContent/ObjSkill/ObjImgUnLock/Label", T("UI_HERO_LEVELUP_NEW_SKILL"));

  const int position = UnlockedSkillAt(level);
  // The unlock count does not depend on this hero, so the index is checked against the hero's own
  // skill list, which may be shorter.
  const SkillData* skill =
      position >= 0 && position < static_cast<int>(data->skills.size()) ? data->skills[position].get() : nullptr;
  shownSkill_ = skill ? position : -1;
  Engine::GameObject* box = bind.Get<Engine::GameObject>("RectContent");
  if (box) box->SetActive(skill != nullptr);
  if (Engine::GameObject* objSkill = bind.Get<Engine::GameObject>("RectContent/ObjSkill")) objSkill->SetActive(skill != nullptr);
  if (!skill) return;
  if (auto* frame = bind.Get<UI::Image>("RectContent/ObjSkill/ImgBg")) {
    // Rarity values below 1 use frame 1: 0 gives SkillFrame_1, 3 gives SkillFrame_3.
    frame->SetSprite("Atlas/HeroUI/SkillFrame_" + std::to_string(std::max(1, static_cast<int>(skill->Rarity))));
  }
  if (auto* icon = bind.Get<UI::Image>("RectContent/ObjSkill/ImgSkill")) icon->SetSprite(Game::Utils::GetSkillSprite(*skill, true));
  SetText(bind, "RectContent/ObjSkill/TxtDetails", Game::Utils::GetSkillDsc(*skill));
}

}  // namespace GameClient
