#pragma once
// The client's stored settings ("lang", "UDID", "SettingVibration", ...), kept enciphered in
// the framework's preferences (PlayerPrefsAES).

#include <string>

namespace GameClient::Settings {

std::string GetString(const std::string& key, const std::string& fallback = {});
void SetString(const std::string& key, const std::string& value);
bool GetBool(const std::string& key, bool fallback);
void SetBool(const std::string& key, bool value);
bool HasKey(const std::string& key);

}  // namespace GameClient::Settings
