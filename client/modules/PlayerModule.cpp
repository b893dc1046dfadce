#include "client/modules/PlayerModule.h"

#include <algorithm>

#include "client/core/Client.h"
#include "client/modules/BagModule.h"
#include "client/modules/GameModule.h"
#include "client/core/TaskEvents.h"
#include "engine/core/Log.h"

namespace GameClient {

PlayerModule::PlayerModule() : strength_(std::make_unique<Strength>(true, 30, 1200)) {}

PlayerModule::~PlayerModule() = default;

void PlayerModule::ApplyConfig() {
  if (Client* client = Client::Ins()) {
    StrengthMax = std::max(1, client->Config.get_diamonds_limit);
    StrengthRestoreTime = std::max(1, client->Config.get_diamonds_count);
  }
  if (strength_->MaxValue() != StrengthMax || strength_->RestoreTime() != StrengthRestoreTime) {
    strength_->SetConfig(StrengthMax, StrengthRestoreTime);
  }
}

void PlayerModule::Init(Framework::JsonLiteDB& /*db*/, const Framework::JObject& json,
                        std::function<void()> cb) {
  const Framework::JObject save = json["ModPlayer"].OptObject();
  PlayerLevel = std::max(1, save["PlayerLevel"].OptInt(1));
  SetPlayerExp(std::max(0, save["PlayerExp"].OptInt(0)));

  // The maximum and the restore time are read now, when the configuration layers exist.
  if (Client* client = Client::Ins()) {
    StrengthMax = std::max(1, client->Config.get_diamonds_limit);
    StrengthRestoreTime = std::max(1, client->Config.get_diamonds_count);
    if (!configHooked_) {
      configHooked_ = true;
      client->Config.OnChange.push_back([]() {
        if (Client* c = Client::Ins(); c && c->Player) c->Player->ApplyConfig();
      });
    }
  }
  strength_ = std::make_unique<Strength>(true, StrengthMax, StrengthRestoreTime);
  const Framework::JToken stored = save["Strength"];
  if (!stored.IsObject() || stored.Count() == 0) {
    strength_->SetValue(StrengthMax, 0, true);
  } else if (!strength_->Init(stored.AsObject())) {
    Engine::Log::Warning("[玩家]Strength lacks a whole-number Value or RestoreStart (",
                         stored.ToString(), "); starting with full stamina");
    strength_->SetValue(StrengthMax, 0, true);
  }
  BuyStaminaLeftTimes = save["BuyStaminaLeftTimes"].OptInt(3);
  GetFreeStaminaLeftTimes = save["FreeStaminaLeftTimes"].OptInt(5);
  GameModule::EventOnTomorrow.Register(EventListener::Bind(this, &PlayerModule::OnRefreshInfo));
  if (cb) cb();
}

void PlayerModule::Destroy() {
  GameModule::EventOnTomorrow.Remove(EventListener::Bind(this, &PlayerModule::OnRefreshInfo));
}

std::optional<Framework::JObject> PlayerModule::ToJsonValue() {
  Framework::JObject json;
  json.Set("PlayerLevel", PlayerLevel);
  json.Set("PlayerExp", playerExp_);
  json.Set("Strength", strength_->ToJson());
  json.Set("BuyStaminaLeftTimes", BuyStaminaLeftTimes);
  json.Set("FreeStaminaLeftTimes", GetFreeStaminaLeftTimes);
  return json;
}

void PlayerModule::SetPlayerExp(int value) {
  playerExp_ = value;
  while (playerExp_ >= ExpToLevelUp()) {
    playerExp_ -= ExpToLevelUp();
    PlayerLevel += 1;
    LevelUpNum += 1;
    TaskEvents::EventOnPlayerLevelUp.Trigger();
    if (Client* client = Client::Ins(); client && client->Bag) {
      client->Bag->AddItem(ItemType::Diamond, LevelUpRewardDiamond);
    }
    ChangeStamina(LevelUpRewardStamina);
    IsLevelUp = true;
  }
}

int PlayerModule::GetStamina() { return strength_->NowValue(); }

bool PlayerModule::ChangeStamina(int value) {
  const bool applied = strength_->ChangeValue(value);
  if (applied && value < 0) TaskEvents::EventOnConsumeStamina.Trigger({-value});
  GameModule::EventOnRefreshStamina.Trigger();
  if (Client* client = Client::Ins()) client->Save();
  return applied;
}

void PlayerModule::SetStamina(int value, bool isPlayAni) { strength_->SetValue(value, isPlayAni); }

int PlayerModule::GetStaminaRestoreNextTime() { return strength_->RestoreNextTime(); }

void PlayerModule::OnRefreshInfo(ClientEvent& /*evt*/, const EventArgs& /*args*/) {
  BuyStaminaLeftTimes = 3;
  GetFreeStaminaLeftTimes = 5;
  EventOnRefreshDialog.Trigger();
}

void PlayerModule::AddUnlimitStaminaTime(int hour) {
  if (hour <= 0) return;
  const std::int64_t now = AutoRestoreValue::Now();
  const std::int64_t from = std::max(now, UnlimitStaminaFinishTimeStamp);
  UnlimitStaminaFinishTimeStamp = from + static_cast<std::int64_t>(hour) * 3600;
  const int missing = StrengthMax - GetStamina();
  if (missing > 0) ChangeStamina(missing);
}

std::int64_t PlayerModule::UnlimitStaminaLeftTime() const {
  return std::max<std::int64_t>(0, UnlimitStaminaFinishTimeStamp - AutoRestoreValue::Now());
}

}  // namespace GameClient
