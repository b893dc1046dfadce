#pragma once
// The client's switches and tunables.
//
// Six values are fixed per build and come from the enciphered "ClientConfig" resource (Set).
// All others are re-read from three JSON layers whenever a layer changes (Update): a key is
// taken from the remote layer when it is valid there (present and not null), else from the
// backend layer, else from the host layer; a key that no layer has leaves its field as it was
// (at first the built-in value below). Layers only grow: a merge adds or replaces members.
//
//   host layer     the "Config" member of the host's "init" answer (NativeModule)
//   backend layer  the backend client's configuration (UpdateServerConfig)
//   remote layer   the host event "Config.Update" (UpdateThirdConfig)
//
// Index: resource values | tunables | layers | guards

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/json/JToken.h"

namespace GameClient {

// Names of host events and settings used across the client.
struct Defines {
  static constexpr const char* ConfigUpdateEvent = "Config.Update";
  static constexpr const char* IAPUpdateEvent = "IAP.Update";
  static constexpr const char* IAPResultEvent = "IAP.Result";
  static constexpr const char* LogoutEvent = "User.Logout";
  static constexpr const char* SettingUDID = "UDID";
  static constexpr const char* SettingVibration = "SettingVibration";
};

class ClientConfig {
 public:
  // A configuration with the built-in values and empty layers, then the "ClientConfig"
  // resource deciphered with the DES key asset. A resource that is missing, cannot be
  // deciphered or is not a JSON object leaves the six resource values at their defaults
  // (logged).
  static ClientConfig Load();
  // Deciphers the resource text (the DES text form). Returns nullopt when it cannot.
  static std::optional<std::string> Decipher(std::string_view cipherText);

  // Reads the six resource values.
  void Set(const Framework::JObject& data);
  // The value of `key` from the highest layer where it is valid; the host layer's value
  // (possibly a JNone) otherwise.
  Framework::JToken operator[](std::string_view key) const;
  // Re-reads every tunable through operator[].
  void Update();

  // Merge `config` (when given) into a layer, Update, then OnChange. The remote one also
  // reports Firebase_Remote_GetSuccess / Firebase_Remote_Fail to analytics before OnChange.
  void UpdateNativeConfig(const std::optional<Framework::JObject>& config);
  void UpdateServerConfig(const std::optional<Framework::JObject>& config);
  void UpdateThirdConfig(const std::optional<Framework::JObject>& config);

  const Framework::JObject& NativeConfig() const { return nativeConfig_; }
  const Framework::JObject& ServerConfig() const { return serverConfig_; }
  const Framework::JObject& ThirdConfig() const { return thirdConfig_; }

  // Called after every layer update.
  std::vector<std::function<void()>> OnChange;
  // Where the remote layer's analytics event goes (the analytics module); none: dropped.
  std::function<void(const std::string& eventName)> ReportEvent;

  // ---- From the resource.
  std::string Version;
  int VersionCode = 0;
  bool TVMode = false;
  bool Log = false;
  bool ShowFPS = false;
  std::string PeltoAppID;

  // ---- Tunables (built-in values).
  std::string TypeName = "test";
  bool CanAutoLogin = false;
  bool SupportPay = false;
  bool SupportQuit = false;
  bool SupportReview = false;
  bool UseTavro = false;
  std::string TavroAppID;
  bool IsKalvane = false;
  bool SupportIAP = false;
  bool SupportFeedback = true;
  bool SupportUserCenter = true;
  bool SupportCDKey = false;
  bool SupportQRCode = false;
  bool SupportShare = true;
  bool SupportLeaderboard = false;
  bool SupportSNS = false;
  bool SupportMoreGame = false;
  bool SupportScan = false;
  std::string ShareURL;
  std::optional<Framework::JArray> AdHideTime;  // none while no layer has "AdHideTime"
  float cd_Time = 28800.0f;
  float cd_Time2 = 300.0f;
  int finADInterval = 1;
  bool Quick = false;
  bool is_show_facebook = true;
  int Reward_IS_Switch = 0;
  int is_level = 3;
  int is_time = 180;
  int is_sleep_time = -1;
  int is_safe_level = 4;
  int is_safe_time = 240;
  int rate_show = 3;
  int get_diamonds_limit = 30;    // key "Life_max": stamina maximum, >= 1
  int get_diamonds_count = 1200;  // seconds per restored stamina point, >= 1
  int diamonds_reward_limit = 10;
  int ratio_show = 1;
  int gift_show = 3;
  int gift_limit = 5;

  // From the backend client at every Update (empty while it gives none).
  std::string CheckUpdateURL;
  std::string FeedbackURL;

 private:
  void RaiseChange();

  Framework::JObject nativeConfig_;
  Framework::JObject serverConfig_;
  Framework::JObject thirdConfig_;
};

}  // namespace GameClient
