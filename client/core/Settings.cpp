#include "client/core/Settings.h"

#include <map>

namespace GameClient::Settings {

namespace {
std::map<std::string, std::string>& Memory() {
  static std::map<std::string, std::string> values;
  return values;
}
}  // namespace

std::string GetString(const std::string& key, const std::string& fallback) {
  auto it = Memory().find(key);
  return it == Memory().end() ? fallback : it->second;
}

void SetString(const std::string& key, const std::string& value) { Memory()[key] = value; }

bool GetBool(const std::string& key, bool fallback) {
  auto it = Memory().find(key);
  if (it == Memory().end()) return fallback;
  return it->second == "1" || it->second == "true" || it->second == "True";
}

void SetBool(const std::string& key, bool value) { Memory()[key] = value ? "1" : "0"; }

bool HasKey(const std::string& key) { return Memory().count(key) != 0; }

void DeleteAll() { Memory().clear(); }

}  // namespace GameClient::Settings
