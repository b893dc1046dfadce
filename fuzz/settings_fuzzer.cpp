// The small files the game reads at start-up, each through its own reader: the key settings,
// a text table, the client configuration (deciphered, then parsed and layered) and the
// preferences file (with enciphered entries read back). None may crash; each reader must keep
// its documented fall-backs.
//
// Input: key settings [NUL text table [NUL client configuration [NUL Prefs.json]]]; each part
// also goes to the other readers, so one mutation reaches all of them.

#include <cstddef>
#include <cstdint>

#include "client/core/ClientConfig.h"
#include "fuzz/FuzzSupport.h"
#include "framework/json/JToken.h"
#include "framework/localization/LocalizedDict.h"
#include "framework/storage/KeySettings.h"
#include "framework/storage/PlayerPrefs.h"
#include "framework/storage/PlayerPrefsAES.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, std::size_t size) {
  static const std::string shippedKeys = [] {
    Fuzz::ScratchFolder("settings-fuzz");
    return Fuzz::ReadResource("Settings/Keys.json");
  }();
  const std::vector<std::string> parts =
      Fuzz::Parts(std::string_view(reinterpret_cast<const char*>(bytes), size), 4);
  const std::string& last = parts.back();

  Framework::KeySettings::LoadText(parts[0], "fuzz");
  Framework::KeySettings::LoadText(shippedKeys, "shipped");  // the rest runs with real keys

  Framework::LocalizedDict dict;
  dict.LoadText(parts.size() > 1 ? parts[1] : parts[0], "fuzz");
  Framework::LocalizedDict::Format(parts[0], {"a", "b"});

  const std::string& configText = parts.size() > 2 ? parts[2] : parts[0];
  GameClient::ClientConfig config;
  for (const std::string& text : {configText, GameClient::ClientConfig::Decipher(configText)
                                                  .value_or(std::string())}) {
    const std::optional<Framework::JObject> data = Framework::JObject::OptParse(text, std::nullopt);
    if (!data) continue;
    config.Set(*data);
    config.UpdateNativeConfig(*data);
    config.UpdateServerConfig(*data);
    config["Life_max"];
  }

  const std::filesystem::path prefs = Fuzz::ScratchFolder("settings-fuzz") / "Prefs.json";
  Fuzz::WriteFile(prefs, last);
  Framework::PlayerPrefs::Init(prefs);
  for (const char* key : {"UDID", "lang", "IsNewPlayer"}) {
    Framework::PlayerPrefsAES::GetString(key);
    Framework::PlayerPrefsAES::GetLong(key, 0);
    Framework::PlayerPrefs::GetInt(key, 0);
  }
  Framework::PlayerPrefs::Shutdown();
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(prefs.parent_path(), ec)) {
    std::filesystem::remove_all(entry.path(), ec);  // moved-aside copies and backups
  }
  return 0;
}
