#pragma once
// Analytics (module 4, save key "ModAnalytcs"): every analytics event goes through Event to the
// host, and a small per-day play statistic is kept (the newest three past days reach the
// save). The client's AnalyticsService.
//
// Event never throws into its caller: a parameter value that cannot be sent is sent as its
// text, a host without "reportEvent" is logged and the event dropped.
//
// Index: module | events | statistics | backend configuration

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "client/core/BaseModule.h"
#include "client/core/ClientServices.h"
#include "client/core/SaveCarry.h"
#include "framework/backend/PeltoCenter.h"

namespace GameClient {

class AnalytcsModule final : public BaseModule, public AnalyticsService {
 public:
  static constexpr int SaveDay = 3;

  // ---- module
  std::string Name() const override { return "AnalytcsModule"; }
  // Asks for tracking consent, starts the backend client (whose configuration reaches the
  // client's backend layer), sets the account (device id, "none"), reads the statistics and
  // rolls them to today, then calls back.
  void Init(Framework::JsonLiteDB& db, const Framework::JObject& json,
            std::function<void()> cb) override;
  std::string ToJsonKey() const override { return "ModAnalytcs"; }
  // "LastSaveDay", "PlayTime", "Today_PlayTime", "ClearSpeed", "Today_GameUseTime",
  // "Today_ClearModelNum", "PropTimes", "Today_PropTimes", in this order.
  std::optional<Framework::JObject> ToJsonValue() override;

  // ---- events
  // `label` is not used; `platform` is the empty text for every event of the game.
  void Event(const std::string& id, const std::optional<Framework::JObject>& param = {}) override;
  void Event(const std::string& id, const std::optional<std::string>& label,
             const std::optional<Framework::JObject>& param, const std::string& platform);
  void OnStart() override {}
  void OnEnd() override {}
  void SetAccount(const std::string& id, const std::string& name);
  void SetValid() {
    accountValid_ = true;
    Framework::PeltoCenter::Ins().SetValid();
  }
  const std::string& AccountId() const { return accountId_; }

  // ---- statistics (no caller in the game yet)
  void OnExitGame(bool needSave);
  void OnGameWin(float useTime, int clearModelNum, bool needSave);
  void OnUseProp(bool needSave);

  std::int32_t lastSaveDay = 0;
  std::deque<std::int32_t> everyDay_PlayTime;  // newest first
  std::int32_t today_PlayTime = 0;
  std::deque<float> everyDay_ClearSpeed;
  float today_GameUseTime = 0;
  std::int32_t today_ClearModelNum = 0;
  std::deque<std::int32_t> everyDay_PropTimes;
  std::int32_t today_PropTimes = 0;
  std::int64_t enterGameTime = 0;

  // ---- backend configuration: what the backend client asks of the application
  class PeltoConfig final : public Framework::PeltoConfig {
   public:
    std::string AppID() const override;
    std::string UDID() const override;
    std::string PkgType() const override;
    std::string PkgVersion() const override;  // "<version code>.<patch version>"
    Framework::JObject DeviceInfo() const override;
  };
  PeltoConfig Config;

 private:
  void OnEnterGame();
  void RefreshData();
  // Moves the day's values to the lists (newest first) and clears them.
  void RollDay();

  std::string accountId_;
  std::string accountName_;
  bool accountValid_ = false;
  SaveCarry carry_;  // members a newer build wrote, as stored
};

}  // namespace GameClient
