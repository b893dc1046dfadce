#pragma once
// PeltoCenter: the client of the studio's backend. It keeps play sessions (a new one after
// SESSION_INTERVAL seconds away), writes session and account events ("open", "close",
// "login") into local event files, uploads them in batches and sends heartbeats.
//
//   Framework::PeltoCenter::Ins().SetBaseUrl(settings.BackendUrl);     // empty: nothing is sent
//   Framework::PeltoCenter::Ins().Init(std::make_shared<MyPeltoConfig>());
//   Framework::PeltoCenter::Ins().SetAccount(uid, name);
//
// Files under "<data>/pelto/": "param" {"hbInterval"}, "config" (the backend's configuration),
// "session" {"se", "start", "last"}, and the event files of PeltoEventLog.
// Requests: a form POST of "P" = the parameters' compact JSON to "<base>/api/<api name>"
// (https; see HttpManager), answered {"E": error, "P": payload}. While an upload is in flight
// new events go to the pending file; its answer (success or not) merges them back.
// Times are whole seconds of the wall clock (Engine::Clock).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/backend/PeltoAnswer.h"
#include "framework/backend/PeltoEventLog.h"
#include "framework/json/JToken.h"

namespace Framework {

// What the platform services tell the backend client about the install.
class PeltoConfig {
 public:
  virtual ~PeltoConfig() = default;
  virtual std::string AppID() const = 0;
  virtual std::string UDID() const = 0;
  virtual std::string PkgType() const = 0;
  virtual std::string PkgVersion() const = 0;
  virtual JObject DeviceInfo() const = 0;
};

class PeltoCenter {
 public:
  static constexpr std::int64_t SESSION_INTERVAL = 30;
  static constexpr int LOG_BATCH_LIMIT = PeltoEventLog::LOG_BATCH_LIMIT;
  static constexpr float LOG_SEND_INTERVAL = 5.0f;  // seconds between session-file rewrites
  static constexpr float kUploadGap = 6.0f;           // seconds between upload starts, at least

  using ApiCallback = std::function<void(const PeltoAnswer& answer)>;

  static PeltoCenter& Ins();

  // --- Settings (before Init) ---
  void SetBaseUrl(std::string url) { baseUrl_ = std::move(url); }
  const std::string& BaseUrl() const { return baseUrl_; }
  // Default: Engine::Paths::DataDir().
  void SetDataDir(std::filesystem::path dir) { dataDir_ = std::move(dir); }
  // Whether the device can reach the network (default: yes).
  void SetReachable(bool reachable) { reachable_ = reachable; }

  // --- Addresses ---
  std::string CheckUpdateURL() const;
  // Every id percent-encoded.
  std::string FeedBackURL() const;

  // --- Operations ---
  void Init(std::shared_ptr<const PeltoConfig> config);
  void SetAccount(const std::string& uid, const std::string& name);
  void SetValid() {}
  void CheckFeedbackRedPoint(const std::string& uid, ApiCallback cb);
  // False (and `cb` is never called) when no base address is set.
  bool RequestAPI(const std::string& api, const JObject& params, ApiCallback cb);
  // Starts an upload of the oldest log file; false when none started.
  bool SendLogs();

  // --- Frame and application notices (the "PeltoCenter" object calls these) ---
  void Tick(float unscaledSeconds);
  void OnPause();
  void OnResume();
  void OnQuit();

  // --- State ---
  const std::string& SessionID() const { return sessionID_; }
  std::int64_t SessionStart() const { return sessionStart_; }
  const std::string& CurUid() const { return curUid_; }
  const JObject& Config() const { return config_; }
  int HbInterval() const { return hbInterval_; }
  bool IsSendingLog() const { return isSendingLog_; }
  PeltoEventLog& Events() { return events_; }
  std::vector<std::function<void(const JObject&)>> OnConfigInited;

  // Forgets everything (tests).
  void Reset();

 private:
  PeltoCenter() = default;
  std::filesystem::path Dir() const;
  void ReadStoredValues(std::int64_t now);
  void MigrateLegacyPreferences(std::int64_t now);
  void NewSession(std::int64_t now);
  void WriteSession(std::int64_t now);
  void AddLog(const JObject& event);
  void OnUploadAnswer(const PeltoEventLog::Batch& batch, const PeltoAnswer& answer);
  void EnsureSceneObject();

  std::string baseUrl_;
  std::filesystem::path dataDir_;
  bool reachable_ = true;
  bool opened_ = false;
  std::shared_ptr<const PeltoConfig> appConfig_;
  std::string curUid_;
  JObject config_;
  std::string sessionID_;
  std::int64_t sessionStart_ = 0;
  int hbInterval_ = 0;
  bool isSendingLog_ = false;
  PeltoEventLog events_;
  bool warnedNoAddress_ = false;

  double clock_ = 0;  // unscaled seconds of Tick
  float heartbeatTimer_ = 0;
  float checkSendLogTimer_ = 0;
  double lastSendLog_ = -1e9;
  float setAliveTimer_ = 0;
  int generation_ = 0;  // bumped by Reset: answers to older requests are dropped
};

}  // namespace Framework
