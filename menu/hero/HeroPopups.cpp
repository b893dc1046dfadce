/*
 * Opens two hero popups over the dark backdrop and fills them from hero rows. Both go through
 * Open, which registers the dialog type before the overlay is built, and they draw only once the
 * screen exists. The summon popup shows a single card with a bobbing arrow; the unlock popup adds
 * one entry per hero and then resizes its panel to fit them. The rows are kept as pointers, so
 * they must outlive the dialogs.
 */
#include "menu/hero/HeroPopups.h"

#include "client/boot/ModMenu.h"
#include "client/core/Client.h"
#include "client/modules/GameModule.h"
#include "client/rows/HeroData.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/template/Template.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/ui/stack/UIMod.h"
#include "framework/ui/stack/UITypeRegistry.h"
#include "menu/hero/HeroCard.h"
#include "menu/hero/HeroScreenKit.h"
#include "client/ui/heroes/HeroCardFace.h"

namespace GameClient {

namespace {

using Framework::LocalizedUtil::T;
using HeroScreenKit::SetText;

// Yields null when there is no menu, when the overlay fails or when the group lacks a screen of
// this type, so each caller must test the result.
template <typename Dialog>
Dialog* Open(const char* templatePath) {
  Dialog::RegisterType();
  auto* menu = UI::UIMod<ModMenu>::Ins();
  UI::UIGroupPtr group = menu ? menu->Overlay({"UI/BlackBg", templatePath}) : nullptr;
  return group ? group->GetScreen<Dialog>() : nullptr;
}

}  // namespace

// ---- summoned -----------------------------------------------------------------------------------

void HeroSummonDialog::RegisterType() {
  HeroScreenKit::RegisterOnce<HeroSummonDialog>("HeroSummonDialog");
}

HeroSummonDialog* HeroSummonDialog::Show(const HeroData* heroData) {
  if (!heroData) return nullptr;
  HeroSummonDialog* dialog = Open<HeroSummonDialog>(kTemplate);
  if (!dialog) return nullptr;
  dialog->_heroData = heroData;
  // Draw reads _heroData without a check, so the row has to be stored first.
  dialog->Draw();
  return dialog;
}

void HeroSummonDialog::Awake() {
  UI::Binder bind(gameObject(), kTemplate);
  if (auto* button = bind.Get<UI::Button>("Content/BtnClose")) button->onClick.AddListener([this] { Close(); });
}

int HeroSummonDialog::HeroID() const { return _heroData ? _heroData->ID : 0; }

void HeroSummonDialog::Draw() {
  Engine::GameObject* root = Content();
  if (!root) return;
  UI::Binder bind(root, kTemplate, UI::Binder::Lookup::Path);
  const std::string id = std::to_string(_heroData->ID);
  SetText(bind, "Ribbon/TxtTitle", T("UI_HERO_SUMMON_TITLE"));
  SetText(bind, "TxtCardName", T("UI_HERO_NAME_" + id));
  SetText(bind, "Details/TxtCardDetails", T("UI_HERO_INTRO_" + id));
  SetText(bind, "BtnClose/Label", T("UI_HERO_SUMMON_OK"));
  if (Engine::GameObject* holder = bind.Get<Engine::GameObject>("TransHeroCard")) HeroCard::Create(holder, _heroData->ID, HeroCard::Mode::Display);
  if (Engine::GameObject* arrow = bind.Get<Engine::GameObject>("AnimArrowAnim")) {
    // The resting height is read once and the arrow swings between it and 20 units less, 0.4
    // seconds each way: from 100 to 80 and back. It loops without end and runs on unscaled time,
    // so a paused game does not stop it.
    const float y = arrow->transform().LocalPosition().y;
    Engine::Tweens::LocalMoveY(arrow, y - 20.0f, 0.4f)->SetLoops(-1, Engine::LoopType::Yoyo).SetUnscaled(true);
  }
}

// ---- unlocked -----------------------------------------------------------------------------------

void HeroUnlock::Init(const HeroData& h) {
  heroId_ = h.ID;
  UI::Binder bind(gameObject(), kTemplate, UI::Binder::Lookup::Path);
  if (auto* bg = bind.Get<UI::Image>("ImgBG")) bg->SetSprite("Atlas/HeroCardBG/" + HeroCardFace::RarityName(h.rarity));
  GameModule* game = Client::Need<GameModule>();
  // With no game module the evolution rank falls back to 2; an empty sprite path leaves the
  // template's picture in place.
  const std::string picture = HeroCardFace::HeroSprite(h.ID, game ? game->GetHeroEvolutionRank(h) : 2);
  if (auto* image = bind.Get<UI::Image>("ImgHero"); image && !picture.empty()) image->SetSprite(picture);
  SetText(bind, "TxtHeroName", T("UI_HERO_NAME_" + std::to_string(h.ID)));
  SetText(bind, "TxtHeroDetail", T("UI_HERO_INTRO_" + std::to_string(h.ID)));
}

void HeroUnlockDialog::RegisterType() {
  HeroScreenKit::RegisterOnce<HeroUnlockDialog>("HeroUnlockDialog");
  // The entry type is registered too, since Show looks for a HeroUnlock component on each entry it
  // instantiates.
  HeroScreenKit::RegisterOnce<HeroUnlock>("HeroUnlock");
}

HeroUnlockDialog* HeroUnlockDialog::Show(std::vector<const HeroData*> h, std::function<void()> callBack) {
  HeroUnlockDialog* dialog = Open<HeroUnlockDialog>(kTemplate);
  if (!dialog) {
    if (callBack) callBack();
    return nullptr;
  }
  dialog->UIQueueCallBack = std::move(callBack);
  dialog->_heroDatas = std::move(h);
  Engine::GameObject* cards = dialog->cards_;
  for (const HeroData* hero : dialog->_heroDatas) {
    Engine::GameObject* entry = cards && hero ? UI::Template::Instantiate(HeroUnlock::kTemplate, cards) : nullptr;
    if (auto* unlock = entry ? entry->GetComponent<HeroUnlock>() : nullptr) unlock->Init(*hero);
  }
  // Runs after the loop because the height is measured from the entries just added.
  dialog->FitToEntries();
  return dialog;
}

// Sums the entry heights plus the spacing between them and applies the difference from the list's
// present height to the list, the panel and the button alike. Three entries of 200 with spacing 10
// need 620; in a list 200 high, the difference applied is 420. A smaller total gives a negative
// difference and shrinks the panel.
void HeroUnlockDialog::FitToEntries() {
  Engine::GameObject* content = Content();
  Engine::GameObject* cards = cards_;
  Engine::GameObject* button = closeButton_;
  auto* list = cards ? cards->GetComponent<UI::VerticalLayoutGroup>() : nullptr;
  if (!list || !button) return;
  float height = 0;
  for (int i = 0; i < cards->ChildCount(); ++i) {
    if (auto* rect = cards->GetChild(i)->GetComponent<UI::RectTransform>()) height += (i > 0 ? list->spacing : 0) + rect->Size().y;
  }
  auto* cardsRect = cards->GetComponent<UI::RectTransform>();
  const float grow = height - cardsRect->Size().y;
  cardsRect->sizeDelta.y += grow;
  content->GetComponent<UI::RectTransform>()->sizeDelta.y += grow;
  button->GetComponent<UI::RectTransform>()->anchoredPosition.y += grow;
}

void HeroUnlockDialog::Awake() {
  UI::Binder bind(gameObject(), kTemplate);
  if (auto* button = bind.Get<UI::Button>("Content/BtnClose")) button->onClick.AddListener([this] { CLose(); });
  SetText(bind, "Content/Ribbon/TxtTitle", T("UI_HERO_UNLOCK_TITLE"));
  SetText(bind, "Content/BtnClose/Label", T("UI_HERO_UNLOCK_OK"));
  // Show uses cards_ and closeButton_ as soon as Open returns, so both are bound here rather than
  // while drawing.
  bind.Bind(cards_, "Content/TransCards");
  bind.Bind(closeButton_, "Content/BtnClose");
}

std::vector<HeroUnlock*> HeroUnlockDialog::Entries() const {
  std::vector<HeroUnlock*> entries;
  Engine::GameObject* cards = cards_;
  for (int i = 0; cards && i < cards->ChildCount(); ++i) {
    if (auto* entry = cards->GetChild(i)->GetComponent<HeroUnlock>()) entries.push_back(entry);
  }
  return entries;
}

}  // namespace GameClient
