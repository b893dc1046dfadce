/*
 * Fills the client's settings from two sources. Load builds a configuration from the deciphered
 * resource, falling back to the built-in values when that fails, and the three layer updates later
 * change the rest. Each layer update merges first, then copies the resolved values into plain
 * fields, and runs the listeners last, so a listener reads fields that are already fresh. Lookups
 * through operator[] see a merged layer at once, while the fields change only in Update.
 */
#include "client/core/ClientConfig.h"

#include "engine/core/Log.h"
#include "framework/backend/PeltoCenter.h"
#include "framework/storage/DESUtil.h"
#include "framework/storage/KeySettings.h"
#include "framework/update/UResources.h"

namespace GameClient {

using Framework::JArray;
using Framework::JObject;
using Framework::JToken;

namespace {

// The field's present value is the fallback here and in the three readers below, so a tunable that
// finds no value keeps what an earlier layer update gave it and does not return to its built-in
// value.
void ReadBool(const ClientConfig& config, const char* key, bool& field) {
  field = config[key].OptBool(field);
}
void ReadInt(const ClientConfig& config, const char* key, int& field) {
  field = config[key].OptInt(field);
}
void ReadFloat(const ClientConfig& config, const char* key, float& field) {
  field = config[key].OptFloat(field);
}
void ReadText(const ClientConfig& config, const char* key, std::string& field) {
  field = config[key].OptString(field);
}
// A tunable that later code divides by: values below 1 keep the field's value.
void ReadPositive(const ClientConfig& config, const char* key, int& field) {
  const JToken value = config[key];
  // An absent key leaves before the warning, so only a value that is present but unusable is
  // logged.
  if (!value.IsValid()) return;
  // The fallback 0 fails the test below, so a value that cannot be read as an integer is refused
  // just like a real 0: with "Life_max" at 0, get_diamonds_limit stays 30.
  const int read = value.OptInt(0);
  if (read >= 1) {
    field = read;
  } else {
    Engine::Log::Warning("[ClientConfig] \"", key, "\" = ", value.ToString(),
                         " is not a whole number >= 1; keeping ", field);
  }
}

}  // namespace

ClientConfig ClientConfig::Load() {
  ClientConfig config;
  Framework::ResourcePtr resource = Framework::UResources::Load("ClientConfig", ".bytes");
  if (!resource) {
    Engine::Log::Error("[ClientConfig] the resource \"ClientConfig\" is missing; using defaults");
    // An empty object makes every read in Set fall back to the field's own value, so the defaults
    // stay.
    config.Set(JObject());
    return config;
  }
  std::optional<std::string> plain = Decipher(resource->Text());
  if (!plain) {
    Engine::Log::Error("[ClientConfig] the resource \"ClientConfig\" cannot be deciphered; "
                       "using defaults (was it enciphered with the DESKey asset?)");
    config.Set(JObject());
    return config;
  }
  config.Set(JObject::OptParse(*plain));
  return config;
}

std::optional<std::string> ClientConfig::Decipher(std::string_view cipherText) {
  // The default key is loaded only when none is set, so a key set earlier stays in use.
  if (!Framework::KeySettings::DESKey()) Framework::KeySettings::LoadDefault();
  // The resource may end with a line break added by an editor; Base64 never does.
  while (!cipherText.empty() && (cipherText.back() == '\n' || cipherText.back() == '\r')) {
    // Removes one character per pass, so a "\r\n" ending takes two; only the view shrinks, not the
    // caller's text.
    cipherText.remove_suffix(1);
  }
  return Framework::DESUtil::DefaultDecrypt(cipherText);
}

// Reads the given object directly and not through operator[], so no layer can override these
// values.
void ClientConfig::Set(const JObject& data) {
  Version = data["Version"].OptString(Version);
  VersionCode = data["VersionCode"].OptInt(VersionCode);
  TVMode = data["TVMode"].OptBool(TVMode);
  Log = data["Log"].OptBool(Log);
  ShowFPS = data["ShowFPS"].OptBool(ShowFPS);
  PeltoAppID = data["PeltoAppID"].OptString(PeltoAppID);
}

// Only validity decides, not the value: a remote false or 0 still wins, while a remote null over a
// backend 5 and a host 3 gives 5.
JToken ClientConfig::operator[](std::string_view key) const {
  JToken remote = thirdConfig_[key];
  if (remote.IsValid()) return remote;
  JToken backend = serverConfig_[key];
  if (backend.IsValid()) return backend;
  return nativeConfig_[key];
}

// Keys are the names used in the JSON and may differ from the field: "share_url" fills ShareURL
// and "Life_max" fills get_diamonds_limit.
void ClientConfig::Update() {
  ReadText(*this, "TypeName", TypeName);
  ReadBool(*this, "CanAutoLogin", CanAutoLogin);
  ReadBool(*this, "SupportPay", SupportPay);
  ReadBool(*this, "SupportQuit", SupportQuit);
  ReadBool(*this, "SupportReview", SupportReview);
  ReadBool(*this, "UseTavro", UseTavro);
  ReadText(*this, "TavroAppID", TavroAppID);
  ReadBool(*this, "IsKalvane", IsKalvane);
  ReadBool(*this, "SupportIAP", SupportIAP);
  ReadBool(*this, "SupportFeedback", SupportFeedback);
  ReadBool(*this, "SupportUserCenter", SupportUserCenter);
  ReadBool(*this, "SupportCDKey", SupportCDKey);
  ReadBool(*this, "SupportQRCode", SupportQRCode);
  ReadBool(*this, "SupportShare", SupportShare);
  ReadBool(*this, "SupportLeaderboard", SupportLeaderboard);
  ReadBool(*this, "SupportSNS", SupportSNS);
  ReadBool(*this, "SupportMoreGame", SupportMoreGame);
  ReadBool(*this, "SupportScan", SupportScan);
  ReadText(*this, "share_url", ShareURL);
  {
    // Read with none as the default: absent from every layer means none.
    const JToken value = (*this)["AdHideTime"];
    // Unlike the readers above, this replaces the field every time, and a value that is not an
    // array also gives none.
    AdHideTime = value.IsArray() ? std::optional<JArray>(value.AsArray()) : std::nullopt;
  }
  ReadFloat(*this, "cd_Time", cd_Time);
  ReadFloat(*this, "cd_Time2", cd_Time2);
  ReadInt(*this, "finADInterval", finADInterval);
  ReadBool(*this, "Quick", Quick);
  ReadBool(*this, "is_show_facebook", is_show_facebook);
  ReadInt(*this, "Reward_IS_Switch", Reward_IS_Switch);
  ReadInt(*this, "is_level", is_level);
  ReadInt(*this, "is_time", is_time);
  ReadInt(*this, "is_sleep_time", is_sleep_time);
  ReadInt(*this, "is_safe_level", is_safe_level);
  ReadInt(*this, "is_safe_time", is_safe_time);
  ReadInt(*this, "rate_show", rate_show);
  ReadPositive(*this, "Life_max", get_diamonds_limit);
  ReadPositive(*this, "get_diamonds_count", get_diamonds_count);
  ReadInt(*this, "diamonds_reward_limit", diamonds_reward_limit);
  ReadInt(*this, "ratio_show", ratio_show);
  ReadInt(*this, "gift_show", gift_show);
  ReadInt(*this, "gift_limit", gift_limit);
  // The backend client's addresses; none while no backend address is set (the game sets none).
  const Framework::PeltoCenter& backend = Framework::PeltoCenter::Ins();
  // Both addresses are taken afresh here, so a change of the backend address shows only after the
  // next Update.
  CheckUpdateURL = backend.BaseUrl().empty() ? std::string() : backend.CheckUpdateURL();
  FeedbackURL = backend.BaseUrl().empty() ? std::string() : backend.FeedBackURL();
}

void ClientConfig::RaiseChange() {
  // Iterates over a copy, so a listener may add or remove entries in OnChange without breaking the
  // loop; such changes count from the next call.
  const auto listeners = OnChange;
  for (const auto& listener : listeners) {
    if (listener) listener();
  }
}

// Without a config nothing is merged or re-read, yet the listeners still run, so being called does
// not prove that a value changed.
void ClientConfig::UpdateNativeConfig(const std::optional<JObject>& config) {
  if (config) {
    nativeConfig_.Merge(*config);
    Update();
  }
  RaiseChange();
}

void ClientConfig::UpdateServerConfig(const std::optional<JObject>& config) {
  if (config) {
    serverConfig_.Merge(*config);
    Update();
  }
  RaiseChange();
}

void ClientConfig::UpdateThirdConfig(const std::optional<JObject>& config) {
  if (config) {
    thirdConfig_.Merge(*config);
    Update();
  }
  // Success means that a config was delivered, even an empty one.
  if (ReportEvent) ReportEvent(config ? "Firebase_Remote_GetSuccess" : "Firebase_Remote_Fail");
  RaiseChange();
}

}  // namespace GameClient
