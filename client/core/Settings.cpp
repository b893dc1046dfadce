/*
 * Passes each call straight on to PlayerPrefsAES with the key and value unchanged; nothing is
 * cached or checked here, and a fallback is handed on too, so the preferences class decides when
 * it applies.
 */
#include "client/core/Settings.h"

#include "framework/storage/PlayerPrefsAES.h"

namespace GameClient::Settings {

std::string GetString(const std::string& key, const std::string& fallback) {
  return Framework::PlayerPrefsAES::GetString(key, fallback);
}

void SetString(const std::string& key, const std::string& value) {
  Framework::PlayerPrefsAES::SetString(key, value);
}

bool GetBool(const std::string& key, bool fallback) {
  return Framework::PlayerPrefsAES::GetBool(key, fallback);
}

void SetBool(const std::string& key, bool value) { Framework::PlayerPrefsAES::SetBool(key, value); }

bool HasKey(const std::string& key) { return Framework::PlayerPrefsAES::HasKey(key); }

}  // namespace GameClient::Settings
