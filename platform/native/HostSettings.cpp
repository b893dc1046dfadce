/*
 * Reads and writes string settings by key through one of two backends, chosen at compile time by
 * whether the preferences header can be found.
 */
#include "platform/native/HostSettings.h"

#include <map>

#if __has_include("framework/storage/PlayerPrefsAES.h")
#include "framework/storage/PlayerPrefsAES.h"
#define GAME_HAS_PLAYER_PREFS 1
#endif

namespace GameClient::HostSettings {

#if GAME_HAS_PLAYER_PREFS

std::string Read(const std::string& key) { return Framework::PlayerPrefsAES::GetString(key, ""); }
void Write(const std::string& key, const std::string& value) {
  Framework::PlayerPrefsAES::SetString(key, value);
}

#else

namespace {
// A function-local static is built on first use, so calls made during static initialization find a
// ready map.
std::map<std::string, std::string>& Memory() {
  static std::map<std::string, std::string> values;
  return values;
}
}  // namespace

std::string Read(const std::string& key) {
  auto it = Memory().find(key);
  return it == Memory().end() ? std::string() : it->second;
}
void Write(const std::string& key, const std::string& value) { Memory()[key] = value; }

#endif

}  // namespace GameClient::HostSettings
