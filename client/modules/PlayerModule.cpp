/*
 * Holds the player's level, experience and stamina, reads them from the save and writes them back.
 * Stamina lives in a Strength object, while SetPlayerExp turns experience into levels and pays
 * their rewards through the bag and ChangeStamina. Init also subscribes to the day change, which
 * refills the daily counts, and Destroy ends that subscription.
 */
#include "client/modules/PlayerModule.h"

#include <algorithm>
#include <limits>

#include "client/core/Client.h"
#include "client/core/SaveReader.h"
#include "client/modules/BagModule.h"
#include "client/modules/GameModule.h"
#include "client/core/TaskEvents.h"
#include "engine/core/Log.h"

namespace GameClient {

// Gives the stamina calls an object to work on before Init; the numbers match the defaults of
// StrengthMax and StrengthRestoreTime.
PlayerModule::PlayerModule() : strength_(std::make_unique<Strength>(true, 30, 1200)) {}

PlayerModule::~PlayerModule() = default;

void PlayerModule::ApplyConfig() {
  if (Client* client = Client::Ins()) {
    StrengthMax = std::max(1, client->Config.get_diamonds_limit);
    StrengthRestoreTime = std::max(1, client->Config.get_diamonds_count);
  }
  // A configuration change may concern other settings, so Strength is only reconfigured when one
  // of its two values differs.
  if (strength_->MaxValue() != StrengthMax || strength_->RestoreTime() != StrengthRestoreTime) {
    strength_->SetConfig(StrengthMax, StrengthRestoreTime);
  }
}

void PlayerModule::Init(Framework::JsonLiteDB& /*db*/, const Framework::JObject& json,
                        std::function<void()> cb) {
  const SaveReader save(json, "ModPlayer");
  carry_.Clear();
  // Members outside this list are kept and written back by ToJsonValue. A new saved member must be
  // added both here and there, or it would be treated as unknown.
  carry_.KeepUnknown("", save.Object(),
                     {"PlayerLevel", "PlayerExp", "Strength", "BuyStaminaLeftTimes", "FreeStaminaLeftTimes"});
  // The level comes first because the experience limit below is computed from it: at level 1 the
  // threshold is 1 * 31 + 240 = 271, so at most 270 is accepted.
  PlayerLevel = save.Int("PlayerLevel", 1, 1, kMaxLevel);
  // A stored experience at or above the threshold never came from a level-up loop: clamped,
  // so loading grants no level-ups.
  playerExp_ = static_cast<int>(save.Long("PlayerExp", 0, 0, ExpToLevelUp() - 1));
  // The maximum and the restore time are read now, when the configuration layers exist.
  if (Client* client = Client::Ins()) {
    StrengthMax = std::max(1, client->Config.get_diamonds_limit);
    StrengthRestoreTime = std::max(1, client->Config.get_diamonds_count);
    // The flag keeps a repeated Init from adding a second handler. The handler captures nothing
    // and looks the player up when called, so it holds no pointer to this module.
    if (!configHooked_) {
      configHooked_ = true;
      client->Config.OnChange.push_back([]() {
        if (Client* c = Client::Ins(); c && c->Player) c->Player->ApplyConfig();
      });
    }
  }
  strength_ = std::make_unique<Strength>(true, StrengthMax, StrengthRestoreTime);
  const Framework::JObject stored = save.Record("Strength");
  carry_.KeepUnknown("Strength", stored, {"Value", "RestoreStart"});
  if (stored.Count() == 0) {
    strength_->SetValue(StrengthMax, 0, true);
  } else if (!stored["Value"].IsValid() || !stored["RestoreStart"].IsValid() ||
             !SaveReader::Whole(stored["Value"]) || !SaveReader::Whole(stored["RestoreStart"])) {
    Engine::Log::Warning("[玩家]Strength lacks a whole-number Value or RestoreStart (",
                         stored.ToString(), "); starting with full stamina");
    strength_->SetValue(StrengthMax, 0, true);
  } else {
    // The upper limit is kMaxStamina and not StrengthMax, so a stored 45 with a maximum of 30
    // stays in range.
    const int value = SaveReader::Int(stored["Value"], "ModPlayer.Strength.Value", StrengthMax, 0,
                                      kMaxStamina);
    const std::int64_t start =
        SaveReader::Long(stored["RestoreStart"], "ModPlayer.Strength.RestoreStart", 0, 0,
                         std::numeric_limits<std::int32_t>::max() * std::int64_t{100});
    strength_->SetValue(value, start, true);
  }
  BuyStaminaLeftTimes = save.Int("BuyStaminaLeftTimes", 3, 0, 3);
  GetFreeStaminaLeftTimes = save.Int("FreeStaminaLeftTimes", 5, 0, 5);
  carry_.Log("[玩家]", "ModPlayer");
  GameModule::EventOnTomorrow.Register(EventListener::Bind(this, &PlayerModule::OnRefreshInfo));
  if (cb) cb();
}

void PlayerModule::Destroy() {
  // The event is static and outlives the module; a listener left behind would call into a
  // destroyed object.
  GameModule::EventOnTomorrow.Remove(EventListener::Bind(this, &PlayerModule::OnRefreshInfo));
}

std::optional<Framework::JObject> PlayerModule::ToJsonValue() {
  Framework::JObject json;
  json.Set("PlayerLevel", PlayerLevel);
  json.Set("PlayerExp", playerExp_);
  Framework::JObject strength = strength_->ToJson();
  carry_.WriteBack("Strength", strength);
  json.Set("Strength", strength);
  json.Set("BuyStaminaLeftTimes", BuyStaminaLeftTimes);
  json.Set("FreeStaminaLeftTimes", GetFreeStaminaLeftTimes);
  carry_.WriteBack("", json);
  return json;
}

void PlayerModule::SetPlayerExp(int value) {
  // 64-bit: a large gain added to the stored experience must not wrap.
  std::int64_t exp = std::max(0, value);
  while (exp >= ExpToLevelUp() && PlayerLevel < kMaxLevel) {
    // Subtract before raising the level, as the threshold depends on it. From level 1 with 600
    // experience: 600 - 271 = 329, then at level 2 329 - 304 = 25, which is below the 339 of level
    // 3, so the result is level 3 with 25.
    exp -= ExpToLevelUp();
    PlayerLevel += 1;
    LevelUpNum += 1;
    TaskEvents::EventOnPlayerLevelUp.Trigger();
    if (BagModule* bag = Client::Need<BagModule>()) {
      bag->AddItem(ItemType::Diamond, LevelUpRewardDiamond);
    }
    ChangeStamina(LevelUpRewardStamina);
    IsLevelUp = true;
  }
  // Only matters at kMaxLevel, where the loop stops with experience possibly still above the
  // threshold.
  playerExp_ = static_cast<int>(std::min(exp, ExpToLevelUp() - 1));
}

int PlayerModule::GetStamina() { return strength_->NowValue(); }

bool PlayerModule::ChangeStamina(int value) {
  const bool applied = strength_->ChangeValue(value);
  if (applied && value < 0) TaskEvents::EventOnConsumeStamina.Trigger({-value});
  // The refresh and the save request follow a refused change too; only the consume event depends
  // on the result.
  GameModule::EventOnRefreshStamina.Trigger();
  if (Client* client = Client::Ins()) client->Save();
  return applied;
}

// Goes straight to Strength: unlike ChangeStamina, it triggers no event and requests no save here.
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
  // A running period is extended from its end and an expired one starts from now: with one hour
  // left, adding 2 gives 3 hours.
  const std::int64_t from = std::max(now, UnlimitStaminaFinishTimeStamp);
  UnlimitStaminaFinishTimeStamp = from + static_cast<std::int64_t>(hour) * 3600;
  const int missing = StrengthMax - GetStamina();
  // Tops the stamina up to the maximum; stamina already above it is not reduced.
  if (missing > 0) ChangeStamina(missing);
}

std::int64_t PlayerModule::UnlimitStaminaLeftTime() const {
  return std::max<std::int64_t>(0, UnlimitStaminaFinishTimeStamp - AutoRestoreValue::Now());
}

}  // namespace GameClient
