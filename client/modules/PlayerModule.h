#pragma once
// The player's level and experience, the stamina and the daily stamina purchases (module 12,
// save key "ModPlayer").
//
//   PlayerModule* player = Client::Ins()->Player;
//   player->SetPlayerExp(player->PlayerExp() + 300);   // runs the level-up loop
//   if (player->GetStamina() >= cost) player->ChangeStamina(-cost);
//
// The stamina maximum ("Life_max") and restore time ("get_diamonds_count") come from the
// client configuration in Init and again whenever the configuration changes.

#include <cstdint>
#include <memory>

#include "client/core/BaseModule.h"
#include "client/core/ClientEvent.h"
#include "client/core/SaveCarry.h"
#include "client/modules/AutoRestoreValue.h"

namespace GameClient {

class PlayerModule final : public BaseModule {
 public:
  PlayerModule();
  ~PlayerModule() override;

  std::string Name() const override { return "PlayerModule"; }
  // Reads "ModPlayer", each value checked (SaveReader.h); a "Strength" without a whole
  // "Value" and "RestoreStart" is logged and read as a full stamina.
  void Init(Framework::JsonLiteDB& db, const Framework::JObject& json,
            std::function<void()> cb) override;
  void Destroy() override;
  std::string ToJsonKey() const override { return "ModPlayer"; }
  std::optional<Framework::JObject> ToJsonValue() override;

  // ---- level and experience
  int PlayerExp() const { return playerExp_; }
  // Stores the experience (a negative one as 0) and, while it reaches the next level and the
  // level is below kMaxLevel, levels up: one TaskEvents::EventOnPlayerLevelUp,
  // LevelUpRewardDiamond diamonds and LevelUpRewardStamina stamina per level, in order. At
  // kMaxLevel the experience stays just below the threshold.
  void SetPlayerExp(int value);
  // L * (L + 30) + 240 for the current level L, in 64 bits (a stored level may be large).
  std::int64_t ExpToLevelUp() const { return ExpToLevelUp(PlayerLevel); }
  static std::int64_t ExpToLevelUp(int level) {
    const std::int64_t l = level;
    return l * (l + 30) + 240;
  }
  // No level table bounds the level: this does (its threshold still fits an int).
  static constexpr int kMaxLevel = 9999;
  // Stamina may overflow its maximum through rewards; a stored value above this is damage.
  static constexpr int kMaxStamina = 99999;

  // ---- stamina
  int GetStamina();
  // Applies the change; when a spend was applied fires TaskEvents::EventOnConsumeStamina with
  // its size; then GameModule::EventOnRefreshStamina. False when the stamina refused it.
  bool ChangeStamina(int value);
  void SetStamina(int value, bool isPlayAni);
  int GetStaminaRestoreNextTime();
  Strength& Stamina() { return *strength_; }
  // Re-reads the maximum and the restore time from the configuration (also on every
  // configuration change).
  void ApplyConfig();

  // ---- daily counts and the unlimited period
  void OnRefreshInfo(ClientEvent& evt, const EventArgs& args);
  void AddUnlimitStaminaTime(int hour);
  std::int64_t UnlimitStaminaLeftTime() const;
  bool IsUnlimitStaminaState() const { return UnlimitStaminaLeftTime() > 0; }

  int PlayerLevel = 1;
  int StrengthMax = 30;
  int StrengthRestoreTime = 1200;
  int LevelUpRewardDiamond = 20;
  int LevelUpRewardStamina = 10;
  bool IsLevelUp = false;
  int LevelUpNum = 0;
  int BuyStaminaLeftTimes = 3;
  int GetFreeStaminaLeftTimes = 5;
  std::int64_t UnlimitStaminaFinishTimeStamp = 0;

  inline static ClientEvent EventOnRefreshTopMenu;
  inline static ClientEvent EventOnRefreshDialog;

 private:
  int playerExp_ = 0;
  SaveCarry carry_;  // members a newer build wrote, as stored
  std::unique_ptr<Strength> strength_;
  bool configHooked_ = false;
};

}  // namespace GameClient
