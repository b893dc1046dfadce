/*
 * Draws the player's level, experience, stamina, gold and diamonds into the top bar. Awake binds
 * the labels, registers for the refresh event and draws everything once. After that the event
 * redraws everything, while Update redraws only the stamina, because its countdown runs on with
 * the time.
 */
#include "menu/home/TopMenu.h"

#include "client/core/Client.h"
#include "client/modules/BagModule.h"
#include "client/modules/PlayerModule.h"
#include "engine/scene/GameObject.h"
#include "menu/home/HomeValues.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/template/Template.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/ui/tips/CommonTip.h"
#include "menu/home/BarFormat.h"
#include "menu/shop/ui/ShopDialogs.h"

namespace GameClient {

namespace {

PlayerModule* Player() {
  return Client::Need<PlayerModule>();
}

}  // namespace

void TopMenu::Awake() {
  UI::Binder bind(gameObject(), "UI/MainBoard#TopMenu");
  bind.Bind(TxtLevel, "Level/Badge/TxtLevel");
  bind.Bind(TxtExp, "Level/ExpBar/TxtValue");
  bind.Bind(ImgExp, "Level/ExpBar");
  bind.Bind(TxtStamina, "Stamina/TxtValue");
  bind.Bind(TxtRestoreLeftTime, "Stamina/TxtRestoreLeftTime");
  bind.Bind(TxtGold, "Gold/TxtValue");
  bind.Bind(TxtDiamond, "Diamond/TxtValue");
  if (auto* add = bind.Get<UI::Button>("Stamina/BtnAdd")) {
    add->onClick.AddListener([] { StaminaShopDialog::Show(); });
  }
  PlayerModule::EventOnRefreshTopMenu.Register(EventListener::Bind(this, &TopMenu::RefreshTopMenu));
  registered_ = true;
  RefreshAll();
}

void TopMenu::OnEnable() {
  // Zero makes the next Update redraw and start the one-second wait; the direct call below brings
  // the stamina up to date without waiting for it.
  untilStamina_ = 0;
  RefreshStamina();
}

void TopMenu::Update() {
  untilStamina_ -= Engine::Time::DeltaTime();
  if (untilStamina_ > 0) return;
  // Set anew, not added to, so any overshoot is dropped: with frames of 0.3 s the redraw comes
  // after 1.2 s.
  untilStamina_ = kStaminaSeconds;
  RefreshStamina();
}

void TopMenu::OnDestroy() {
  // The static event outlives this component, so the same object and method registered in Awake
  // must be removed, or it would go on calling a destroyed bar.
  if (registered_) PlayerModule::EventOnRefreshTopMenu.Remove(EventListener::Bind(this, &TopMenu::RefreshTopMenu));
  registered_ = false;
}

void TopMenu::RefreshTopMenu(ClientEvent&, const EventArgs&) { RefreshAll(); }

void TopMenu::RefreshAll() {
  RefreshExp();
  RefreshStamina();
  RefreshDiamond();
  RefreshGold();
}

void TopMenu::RefreshExp() {
  PlayerModule* player = Player();
  if (!player) return;
  if (TxtLevel) TxtLevel->text = std::to_string(player->PlayerLevel);
  if (TxtExp) TxtExp->text = TopBarFormat::Exp(player->PlayerExp(), player->ExpToLevelUp());
  if (ImgExp) ImgExp->SetValue(TopBarFormat::ExpFill(player->PlayerExp(), player->ExpToLevelUp()));
}

void TopMenu::RefreshStamina() {
  PlayerModule* player = Player();
  if (!player) return;
  if (TxtStamina) TxtStamina->text = TopBarFormat::Stamina(player->GetStamina(), player->StrengthMax);
  if (!TxtRestoreLeftTime) return;
  const std::optional<std::string> countdown = TopBarFormat::RestoreCountdown(player->GetStaminaRestoreNextTime());
  // Without a countdown the label is hidden, and its old text stays unseen until a value comes
  // back.
  TxtRestoreLeftTime->gameObject()->SetActive(countdown.has_value());
  if (countdown) TxtRestoreLeftTime->text = *countdown;
}

void TopMenu::RefreshDiamond() {
  if (TxtDiamond) TxtDiamond->text = std::to_string(HomeValues::Amount(ItemType::Diamond));
}

void TopMenu::RefreshGold() {
  if (TxtGold) TxtGold->text = std::to_string(HomeValues::Amount(ItemType::Gold));
}

}  // namespace GameClient
