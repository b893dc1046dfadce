#pragma once
// The client's stored settings ("lang", "UDID", "SettingVibration", ...), kept enciphered by the
// preferences store of the framework once it is available; until then, for this run only.

#include <string>

namespace GameClient::Settings {

std::string GetString(const std::string& key, const std::string& fallback = {});
void SetString(const std::string& key, const std::string& value);
bool GetBool(const std::string& key, bool fallback);
void SetBool(const std::string& key, bool value);
bool HasKey(const std::string& key);
void DeleteAll();  // tests

}  // namespace GameClient::Settings
